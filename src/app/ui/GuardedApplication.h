#pragma once

#include <QApplication>

class Prompter;

// The program's application object. An error that escapes a window's event
// handling is shown and the event loop goes on, so one failing statement
// never closes the program with unsaved edits in other windows.
class GuardedApplication : public QApplication
{
    Q_OBJECT
public:
    GuardedApplication(int &argc, char **argv);

    // Where errors are shown; without one a plain message box is used.
    void setPrompter(Prompter *prompter) { m_prompter = prompter; }

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void report(const QString &text);

    Prompter *m_prompter = nullptr;
    bool m_reporting = false;
};
