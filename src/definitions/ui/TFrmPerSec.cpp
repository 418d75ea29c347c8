#include "definitions/ui/TFrmPerSec.h"

TFrmPerSec::TFrmPerSec(Database &db, ProgramSettings &settings, Prompter &prompter, QWidget *parent)
    : PersonSelectionWindow(db, settings, prompter, SelectionTable::General, PersonSearch::Scope::AllPersons,
                            Timing::Timer, parent)
{
    setObjectName(QStringLiteral("TFrmPerSec"));
}
