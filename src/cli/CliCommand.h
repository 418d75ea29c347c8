#pragma once

#include "common/VeskError.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// vesk-cli sub-commands register themselves: each command lives in its own
// file with a static CliCommand object, so adding one touches no other file.
struct CliIo
{
    QTextStream &out;
    QTextStream &err;
};

using CliHandler = int (*)(const QStringList &arguments, CliIo &io);

class CliCommand
{
public:
    // `arguments` passed to the handler start with the command name, so a
    // QCommandLineParser can process() them directly.
    CliCommand(const char *name, const char *summary, CliHandler handler);

    static const CliCommand *find(const QString &name);
    static QList<const CliCommand *> all();

    // What main prints for an error: one line, SQLite's English reasons
    // that a clerk meets put in Turkish.
    static QString errorLine(const QString &message);

    QString name;
    QString summary;
    CliHandler handler;
};

// Exit codes shared by every command.
namespace CliExit {
constexpr int Ok = 0;
constexpr int Failure = 1;     // the operation failed
constexpr int BadArguments = 2; // the call's words are off (bad date, missing option)
constexpr int NothingToDo = 3;
} // namespace CliExit

// A refusal that ends the command with its own exit code; main prints the
// message on one line.
class CliRefusal : public VeskError
{
public:
    CliRefusal(const QString &message, int exitCode)
        : VeskError(message)
        , m_exitCode(exitCode)
    {
    }
    int exitCode() const { return m_exitCode; }

private:
    int m_exitCode;
};
