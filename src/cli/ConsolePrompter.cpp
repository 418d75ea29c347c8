/*
 * Answers prompts on the command line, writing each one to the error stream as a single line.
 */
#include "cli/ConsolePrompter.h"

Prompter::Button ConsolePrompter::question(const QString &caption, const QString &text, int buttons,
                                           Button defaultButton, Icon)
{
    // The preset answer is used only when set and among the offered buttons. A preset No with
    // buttons Yes|Ok gives defaultButton.
    const Button answer = (m_answer != NoButton && (buttons & m_answer)) ? m_answer : defaultButton;
    m_err << caption << ": " << QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')) << " -> "
          << (answer == Yes ? "Evet" : answer == No ? "Hayır" : answer == Ok ? "Tamam" : "Vazgeç") << '\n';
    return answer;
}

void ConsolePrompter::message(const QString &caption, const QString &text, Icon)
{
    m_err << caption << ": " << QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')) << '\n';
    m_err.flush();
}
