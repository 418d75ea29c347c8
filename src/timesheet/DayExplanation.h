#pragma once

#include "timesheet/ExplanationStep.h"
#include "timesheet/SonucRow.h"

#include <QDate>
#include <QStringList>

#include <vector>

// Why one day of one person came out as it did: the steps, the rows the
// computation gives now and, when a run stored the day, those rows and
// what differs between the two.
struct DayExplanation
{
    QDate date;
    std::vector<ExplanationStep> steps;
    std::vector<SonucRow> rows;

    bool storedKnown = false; // false when no stored run was compared
    std::vector<SonucRow> storedRows;
    QStringList changes; // "Normal: puantajda 480, şimdi 450"

    bool isStale() const { return storedKnown && !changes.isEmpty(); }
    // "Bu gün en son puantajdan sonra değişti: …", empty when it did not.
    QString staleNote() const;
};
