#pragma once

#include <QString>

#include <stdexcept>

// The one exception type of the core. The message is the text shown to the
// user (Turkish where the user sees it), or the engine's own message.
class VeskError : public std::runtime_error
{
public:
    explicit VeskError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};
