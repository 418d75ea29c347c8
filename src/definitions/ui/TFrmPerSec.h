#pragma once

#include "definitions/ui/PersonSelectionWindow.h"

// The general selection ("PerSec") of the timesheet run and the bulk work:
// every person, searched through a timer.
class TFrmPerSec : public PersonSelectionWindow
{
    Q_OBJECT
public:
    TFrmPerSec(Database &db, ProgramSettings &settings, Prompter &prompter, QWidget *parent = nullptr);
};
