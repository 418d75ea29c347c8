#pragma once

#include "punch/PassDecision.h"

#include <QStringList>

class TerminalDisplay;

// What the terminal shows and plays for a decision: four rows of 16
// characters and sound 0 (approved) or 2 (refused).
struct TerminalAnswer
{
    QStringList rows;
    int sound = 0;

    // Nothing to show for a pass no one decided (empty rows).
    static TerminalAnswer forDecision(const PassDecision &decision);
    bool isEmpty() const { return rows.isEmpty(); }

    // Clock off, the four rows at column 0, then the sound. False when the
    // terminal refused any of it.
    bool showOn(TerminalDisplay &display) const;
};
