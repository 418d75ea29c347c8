#pragma once

#include "common/Prompter.h"

class QObject;

// Lets work on a worker thread ask through a window's prompter: every call is
// carried out on the thread of `context` (the window's) and waited for. The
// window must not wait for that work meanwhile (it refuses to close while
// the work runs), or both would wait for each other.
class ForwardingPrompter : public Prompter
{
public:
    ForwardingPrompter(Prompter &target, QObject *context) : m_target(target), m_context(context) {}

    Button question(const QString &caption, const QString &text, int buttons, Button defaultButton,
                    Icon icon) override;
    void message(const QString &caption, const QString &text, Icon icon) override;
    QString openFileName(const QString &caption, const QString &directory, const QString &filter) override;
    QString saveFileName(const QString &caption, const QString &directory, const QString &filter) override;

private:
    template<typename Call>
    auto onContextThread(Call call);

    Prompter &m_target;
    QObject *m_context;
};
