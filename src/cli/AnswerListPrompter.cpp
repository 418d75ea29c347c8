#include "cli/AnswerListPrompter.h"

namespace {
QString oneLine(const QString &text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

const char *buttonName(Prompter::Button b)
{
    switch (b) {
    case Prompter::Yes:
        return "Evet";
    case Prompter::No:
        return "Hayır";
    case Prompter::Ok:
        return "Tamam";
    default:
        return "İptal";
    }
}
} // namespace

bool AnswerListPrompter::parse(const QString &text, QList<Button> *answers, QString *error)
{
    answers->clear();
    for (const QString &raw : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString word = raw.trimmed().toLower();
        if (word == QStringLiteral("yes") || word == QStringLiteral("evet") || word == QStringLiteral("y")
            || word == QStringLiteral("e"))
            answers->append(Yes);
        else if (word == QStringLiteral("no") || word == QStringLiteral("hayir") || word == QStringLiteral("hayır")
                 || word == QStringLiteral("n") || word == QStringLiteral("h"))
            answers->append(No);
        else if (word == QStringLiteral("cancel") || word == QStringLiteral("iptal") || word == QStringLiteral("c")
                 || word == QStringLiteral("i"))
            answers->append(Cancel);
        else {
            *error = QStringLiteral("bilinmeyen cevap '%1' (yes, no, cancel).").arg(raw.trimmed());
            return false;
        }
    }
    return true;
}

Prompter::Button AnswerListPrompter::question(const QString &caption, const QString &text, int buttons, Button,
                                              Icon)
{
    Button answer = Cancel;
    if (m_answers.isEmpty()) {
        m_ranOut = true;
    } else {
        answer = m_answers.takeFirst();
        if (!(buttons & answer))
            answer = Cancel;
    }
    m_err << caption << ": " << oneLine(text) << " -> " << buttonName(answer)
          << (m_ranOut ? " (cevap verilmedi)" : "") << '\n';
    m_err.flush();
    return answer;
}

void AnswerListPrompter::message(const QString &caption, const QString &text, Icon)
{
    m_err << caption << ": " << oneLine(text) << '\n';
    m_err.flush();
}
