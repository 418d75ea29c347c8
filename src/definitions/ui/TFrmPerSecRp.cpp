#include "definitions/ui/TFrmPerSecRp.h"

TFrmPerSecRp::TFrmPerSecRp(Database &db, ProgramSettings &settings, Prompter &prompter, QWidget *parent)
    : PersonSelectionWindow(db, settings, prompter, SelectionTable::Report, PersonSearch::Scope::WithResults,
                            Timing::Immediate, parent)
{
    setObjectName(QStringLiteral("TFrmPerSecRp"));
}
