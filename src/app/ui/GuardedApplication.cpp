#include "app/ui/GuardedApplication.h"

#include "common/Prompter.h"
#include "common/TurkishLocale.h"
#include "common/ui/SlotGuard.h"

#include <QMessageBox>

#include <exception>

GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        report(ErrorText::of(std::current_exception()));
        return false;
    }
}

void GuardedApplication::report(const QString &text)
{
    const QString shown = text
        + QStringLiteral("\n\nProgram çalışmaya devam ediyor. Açık pencerelerdeki kayıtlarınızı kaydedip "
                         "işlemi yeniden deneyin.");
    qCritical("%s", qUtf8Printable(text));
    // An error while the box is up is only logged: boxes must not pile up.
    if (m_reporting)
        return;
    m_reporting = true;
    try {
        if (m_prompter)
            m_prompter->error(TurkishLocale::applicationTitle(), shown);
        else
            QMessageBox::critical(nullptr, TurkishLocale::applicationTitle(), shown);
    } catch (...) {
        qCritical("The error message could not be shown.");
    }
    m_reporting = false;
}
