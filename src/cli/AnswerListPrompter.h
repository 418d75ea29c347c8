#pragma once

#include "common/Prompter.h"

#include <QTextStream>

// A console prompter that answers questions from a list given on the command
// line, one answer per question in order. A question beyond the list is
// refused (Cancel) and remembered, so nothing is decided silently.
class AnswerListPrompter : public Prompter
{
public:
    AnswerListPrompter(QTextStream &err, QList<Button> answers) : m_err(err), m_answers(std::move(answers)) {}

    // "yes,no,cancel" (also "evet,hayir,iptal", "e,h,i", "y,n,c"); false and
    // an error text when a word is unknown.
    static bool parse(const QString &text, QList<Button> *answers, QString *error);

    Button question(const QString &caption, const QString &text, int buttons, Button defaultButton,
                    Icon icon) override;
    void message(const QString &caption, const QString &text, Icon icon) override;
    QString openFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }

    // A question came without an answer left for it.
    bool ranOut() const { return m_ranOut; }
    // Answers given but not used.
    qsizetype unused() const { return m_answers.size(); }

private:
    QTextStream &m_err;
    QList<Button> m_answers;
    bool m_ranOut = false;
};
