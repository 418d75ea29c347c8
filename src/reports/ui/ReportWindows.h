#pragma once

#include "store/PersonQuery.h"

class Clock;
class Database;
class Prompter;
class ReportToolBar;
class QWidget;
class QString;
struct ProgramSettings;

// The report preparation window as the main window opens it: finished
// reports go to a preview of the report tool bar; "&Seç" edits the general
// selection with its dialog (the report selection's dialog comes later).
namespace ReportWindows {

QWidget *preparation(Database &db, ProgramSettings &settings, Prompter &prompter, const Clock &clock, int kind,
                              ReportToolBar &tools);

// The same window on "Personel Listesi" over the persons a person search
// lists.
QWidget *personList(Database &db, ProgramSettings &settings, Prompter &prompter, const Clock &clock,
                    ReportToolBar &tools, const PersonQuery &persons);

} // namespace ReportWindows
