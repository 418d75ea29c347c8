#pragma once

#include "punch/TerminalLogRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Our line protocol to Visio terminals (see docs/visio-protocol.md): one
// UTF-8 text line per request, answered by "OK …" (possibly followed by data
// lines) or "ERR code text". Shared by the driver and the simulator.
namespace VisioLine {

constexpr quint16 DefaultPort = 5005;
// Longest line either side accepts.
constexpr qsizetype MaxLineLength = 64 * 1024;
// Values of a finger's enrolment data.
constexpr int FingerValues = 354;

// Error codes a terminal answers with.
enum DeviceError {
    UnknownCommand = 1,
    NotLoggedIn = 2,
    LoginRefused = 3,
    BadArgument = 4,
    NoEnrollData = 5,
};

struct Reply
{
    bool ok = false;
    int code = 0;      // for ERR
    QStringList words; // after "OK" or after the code
};
// Nothing for a line that is neither OK nor ERR.
std::optional<Reply> parseReply(const QString &line);
QString ok(const QStringList &words = {});
QString error(int code, const QString &text);

// A log line: "enrolment yyyy-mm-dd hh:mm:ss verify inout".
QString formatPunch(const TerminalLogRecord &punch);
std::optional<TerminalLogRecord> parsePunch(const QString &line);

// Finger data: the values separated by commas.
QString formatValues(const QList<qint32> &values);
// Nothing unless there are exactly FingerValues numbers.
std::optional<QList<qint32>> parseValues(const QString &text);

// Splits a line into its blank-separated words.
QStringList words(const QString &line);

} // namespace VisioLine
