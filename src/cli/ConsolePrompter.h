#pragma once

#include "common/Prompter.h"

#include <QTextStream>

// The command line's prompter: messages go to the error stream, questions
// take the answer its flags gave (or the question's default), file dialogs
// answer nothing.
class ConsolePrompter : public Prompter
{
public:
    explicit ConsolePrompter(QTextStream &err, Button answer = NoButton) : m_err(err), m_answer(answer) {}

    Button question(const QString &caption, const QString &text, int buttons, Button defaultButton,
                    Icon icon) override;
    void message(const QString &caption, const QString &text, Icon icon) override;
    QString openFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }

private:
    QTextStream &m_err;
    Button m_answer;
};
