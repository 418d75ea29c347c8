#pragma once

#include "definitions/ui/PersonSelectionWindow.h"

// The report selection ("PerSecRp"): only persons with a totals row of the
// last timesheet run, searched on every change.
class TFrmPerSecRp : public PersonSelectionWindow
{
    Q_OBJECT
public:
    TFrmPerSecRp(Database &db, ProgramSettings &settings, Prompter &prompter, QWidget *parent = nullptr);
};
