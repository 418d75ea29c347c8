#include "common/Prompter.h"

#include <QStringList>

Prompter::Button ScriptedPrompter::question(const QString &caption, const QString &text, int buttons,
                                            Button defaultButton, Icon icon)
{
    m_records.append({QStringLiteral("question"), caption, text, icon});
    if (m_answers.isEmpty())
        return defaultButton;
    const Button answer = m_answers.takeFirst();
    return (buttons & answer) ? answer : defaultButton;
}

void ScriptedPrompter::message(const QString &caption, const QString &text, Icon icon)
{
    m_records.append({QStringLiteral("message"), caption, text, icon});
}

QString ScriptedPrompter::openFileName(const QString &caption, const QString &directory, const QString &)
{
    m_records.append({QStringLiteral("open"), caption, directory, Icon::None});
    return m_fileNames.isEmpty() ? QString() : m_fileNames.takeFirst();
}

QString ScriptedPrompter::saveFileName(const QString &caption, const QString &directory, const QString &)
{
    m_records.append({QStringLiteral("save"), caption, directory, Icon::None});
    return m_fileNames.isEmpty() ? QString() : m_fileNames.takeFirst();
}

QStringList ScriptedPrompter::texts() const
{
    QStringList out;
    for (const Record &r : m_records)
        out.append(r.text);
    return out;
}
