#pragma once

class Clock;
class Database;
class Prompter;
class ReportToolBar;
class QWidget;
struct ProgramSettings;

// The report preparation window as the main window opens it: finished
// reports go to a preview of the report tool bar; "&Seç" edits the general
// selection with its dialog (the report selection's dialog comes later).
namespace ReportWindows {

QWidget *preparation(Database &db, ProgramSettings &settings, Prompter &prompter, const Clock &clock, int kind,
                              ReportToolBar &tools);

} // namespace ReportWindows
