#include "common/ForwardingPrompter.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

template<typename Call>
auto ForwardingPrompter::onContextThread(Call call)
{
    if (QThread::currentThread() == m_context->thread())
        return call();
    decltype(call()) result{};
    QMetaObject::invokeMethod(m_context, [&] { result = call(); }, Qt::BlockingQueuedConnection);
    return result;
}

Prompter::Button ForwardingPrompter::question(const QString &caption, const QString &text, int buttons,
                                              Button defaultButton, Icon icon)
{
    return onContextThread([&] { return m_target.question(caption, text, buttons, defaultButton, icon); });
}

void ForwardingPrompter::message(const QString &caption, const QString &text, Icon icon)
{
    onContextThread([&] {
        m_target.message(caption, text, icon);
        return true;
    });
}

QString ForwardingPrompter::openFileName(const QString &caption, const QString &directory, const QString &filter)
{
    return onContextThread([&] { return m_target.openFileName(caption, directory, filter); });
}

QString ForwardingPrompter::saveFileName(const QString &caption, const QString &directory, const QString &filter)
{
    return onContextThread([&] { return m_target.saveFileName(caption, directory, filter); });
}
