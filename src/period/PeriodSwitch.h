#pragma once

#include <QDate>
#include <QString>

class Clock;
class Prompter;
struct ProgramSettings;

// Switches the program between the current data and a closed month: the
// period settings file, the period's table names, the archive tables made
// ready, the working date and the month's saved results. The new state is
// put into `settings` only once everything succeeded; a failure leaves
// `settings` and the result tables as they were and throws VeskError.
class PeriodSwitch
{
public:
    PeriodSwitch(ProgramSettings &settings, Prompter &prompter, const Clock &clock);

    enum class Result { Done, NoSavedResults };
    // lineText: the month's line in the period list, quoted in the messages.
    Result openMonth(const QDate &month, const QString &lineText);
    void returnToCurrent();

    static QString caption() { return QStringLiteral("Eski Veriler"); }
    static QString openCaption() { return QStringLiteral("Önceki Bilgiler"); }
    static QString openQuestion(const QString &lineText);
    static QString returnQuestion();
    static QString openedText();
    static QString noResultsText(const QString &lineText);
    static QString returnedText();

private:
    ProgramSettings &m_settings;
    Prompter &m_prompter;
    const Clock &m_clock;
};
