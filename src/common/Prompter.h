#pragma once

#include <QList>
#include <QString>

// Every question, message and file dialog of the program goes through a
// Prompter: windows show real boxes, tests script the answers and the command
// line answers from its flags. Core operations that must ask take one.
class Prompter
{
public:
    enum class Icon { None, Information, Warning, Error, Question };
    enum Button { NoButton = 0, Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8 };

    virtual ~Prompter() = default;

    // Returns the button chosen. `buttons` is an OR of Button values.
    virtual Button question(const QString &caption, const QString &text, int buttons, Button defaultButton,
                            Icon icon = Icon::Question) = 0;
    virtual void message(const QString &caption, const QString &text, Icon icon) = 0;
    // Empty string when the user cancelled.
    virtual QString openFileName(const QString &caption, const QString &directory, const QString &filter) = 0;
    virtual QString saveFileName(const QString &caption, const QString &directory, const QString &filter) = 0;

    void information(const QString &caption, const QString &text) { message(caption, text, Icon::Information); }
    void warning(const QString &caption, const QString &text) { message(caption, text, Icon::Warning); }
    void error(const QString &caption, const QString &text) { message(caption, text, Icon::Error); }
};

// Answers from a fixed script, records what it was asked. Used by the command
// line (answers come from flags) and by tests.
class ScriptedPrompter : public Prompter
{
public:
    struct Record
    {
        QString kind; // "question", "message", "open", "save"
        QString caption;
        QString text;
        Icon icon = Icon::None;
    };

    // Answers are consumed in order; when none is left the default button is used.
    void queueAnswer(Button answer) { m_answers.append(answer); }
    void queueFileName(const QString &name) { m_fileNames.append(name); }

    Button question(const QString &caption, const QString &text, int buttons, Button defaultButton,
                    Icon icon) override;
    void message(const QString &caption, const QString &text, Icon icon) override;
    QString openFileName(const QString &caption, const QString &directory, const QString &filter) override;
    QString saveFileName(const QString &caption, const QString &directory, const QString &filter) override;

    const QList<Record> &records() const { return m_records; }
    QStringList texts() const;
    void clear() { m_records.clear(); }

private:
    QList<Button> m_answers;
    QStringList m_fileNames;
    QList<Record> m_records;
};
