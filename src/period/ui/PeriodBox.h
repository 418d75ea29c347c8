#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class ChildWindowHost;
class Clock;
class Database;
class PeriodSwitch;
class Prompter;
class QComboBox;
struct ProgramSettings;

// The main window's "Eski Bilgiler" list: filled from the closed months,
// and choosing a line switches the program to that month or back to the
// current data.
class PeriodBox : public QObject
{
    Q_OBJECT
public:
    PeriodBox(QComboBox *box, ProgramSettings &settings, Prompter &prompter, const Clock &clock,
              ChildWindowHost &host, QObject *parent = nullptr);

    // Rebuilds the lines (db may be null while the tables cannot be opened).
    // With the current data in use, results kept aside by a switch that was
    // never returned from are put back first.
    void fill(Database *db);
    // The line whose data are in use.
    int currentLine() const { return m_current; }

    static QString currentDataText() { return QStringLiteral("Önceki Bilgiler..."); }
    static QString returnText() { return QStringLiteral("Güncel Bilgilere Dön..."); }

Q_SIGNALS:
    // The program now works on another period.
    void switched();

private:
    void chosen(int index);
    void openMonth(int index);
    void returnToCurrent();
    void restoreSelection();
    // Runs the switch behind a progress window; false (told) when it failed.
    bool runSwitch(const std::function<void(PeriodSwitch &)> &change);

    QPointer<QComboBox> m_box;
    ProgramSettings &m_settings;
    Prompter &m_prompter;
    const Clock &m_clock;
    ChildWindowHost &m_host;
    int m_current = 0;
};
