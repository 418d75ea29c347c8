/*
 * Drives a terminal over TCP, one text request line and one reply line per call. connectTcpip()
 * opens the socket and sends a HELLO greeting; every later command goes through exchange(), which
 * writes a line and gets the reply from readLine() and VisioLine. fail() and succeed() record the
 * outcome in m_lastError. drop() also discards the socket and the buffered bytes, so a timeout or
 * an unreadable reply ends the connection, while a refusal from the terminal keeps it open. Log
 * records are read in one go and then handed out through m_logs.
 */
#include "punch/visio/TSBXPC.h"

#include "common/Clock.h"
#include "punch/SocketWait.h"
#include "punch/visio/VisioLine.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

namespace {
// Dates and times travel as two separate words, in TIME-SET and in the TIME-GET reply.
const QString kDate = QStringLiteral("yyyy-MM-dd");
const QString kTime = QStringLiteral("HH:mm:ss");
} // namespace

TSBXPC::TSBXPC()
    : m_clock(&Clock::system())
{
}

TSBXPC::~TSBXPC()
{
    if (isConnected()) {
        // Caps the wait for the BYE reply, so destruction takes at most 500 ms instead of the full
        // reply time-out (10000 ms by default).
        m_replyMs = std::min(m_replyMs, 500);
        disconnectDevice();
    }
}

void TSBXPC::setTimeouts(int connectMs, int replyMs)
{
    // Both values are kept at 1 ms or more; setTimeouts(0, -5) gives 1 and 1.
    m_connectMs = std::max(1, connectMs);
    m_replyMs = std::max(1, replyMs);
}

bool TSBXPC::fail(int error)
{
    m_lastError = error;
    return false;
}

bool TSBXPC::succeed()
{
    m_lastError = Ok;
    return true;
}

// Unlike fail(), this leaves isConnected() false, so every later call fails with NotConnected
// until connectTcpip() is called again.
void TSBXPC::drop(int error)
{
    if (m_socket)
        m_socket->abort();
    m_socket.reset();
    m_buffer.clear();
    m_lastError = error;
}

bool TSBXPC::isConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

bool TSBXPC::connectTcpip(int machineNumber, const QString &ip, int port, int password)
{
    disconnectDevice();
    const QString type = m_machineType.trimmed();
    // The type must be a single word because HELLO separates its fields with spaces.
    if (type.isEmpty() || type.contains(QLatin1Char(' ')) || port <= 0 || port > 65535 || ip.trimmed().isEmpty())
        return fail(InvalidParameter);
    m_socket = std::make_unique<QTcpSocket>();
    m_socket->connectToHost(ip.trimmed(), quint16(port));
    if (!SocketWait::connected(*m_socket, m_connectMs, m_stop)) {
        // When the stop check answers true, the failure is reported as Cancelled instead of
        // Unreachable.
        drop(m_stop && m_stop() ? Cancelled : Unreachable);
        return false;
    }
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    const auto reply = exchange(QStringLiteral("HELLO %1 %2 %3").arg(type).arg(machineNumber).arg(password));
    if (!reply) {
        // Read before drop(), which overwrites m_lastError. A refused greeting keeps the
        // terminal's own code.
        const int error = m_stop && m_stop() ? Cancelled : m_lastError;
        drop(error);
        return false;
    }
    return succeed();
}

void TSBXPC::disconnectDevice()
{
    // BYE is sent only on a live connection, and its outcome is ignored.
    if (isConnected())
        exchange(QStringLiteral("BYE"));
    if (m_socket)
        m_socket->abort();
    m_socket.reset();
    m_buffer.clear();
}

std::optional<QString> TSBXPC::readLine()
{
    // One deadline covers the whole line, so a reply arriving in small pieces cannot stretch the
    // wait past m_replyMs.
    const QDeadlineTimer deadline(m_replyMs);
    for (;;) {
        // Complete lines are taken from the buffer first, so a second line that arrived with this
        // one is kept for the next call.
        const qsizetype end = m_buffer.indexOf('\n');
        if (end >= 0) {
            QString line = QString::fromUtf8(m_buffer.first(end));
            m_buffer.remove(0, end + 1);
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            return line;
        }
        if (m_buffer.size() > VisioLine::MaxLineLength) {
            drop(BadReply);
            return std::nullopt;
        }
        // After the peer closes, bytes already received are still used before NotConnected is
        // reported.
        if (!isConnected() && m_socket->bytesAvailable() == 0) {
            drop(NotConnected);
            return std::nullopt;
        }
        if (m_socket->bytesAvailable() == 0
            && !SocketWait::readable(*m_socket, int(std::max<qint64>(1, deadline.remainingTime())), m_stop)) {
            // When the wait returns false on a connection that is still open, the result is
            // Timeout. If the socket has closed instead, the loop goes round and the check above
            // reports NotConnected.
            if (deadline.hasExpired() || isConnected()) {
                drop(Timeout);
                return std::nullopt;
            }
        }
        m_buffer.append(m_socket->readAll());
    }
}

std::optional<QStringList> TSBXPC::exchange(const QString &request)
{
    if (!isConnected()) {
        fail(NotConnected);
        return std::nullopt;
    }
    m_socket->write((request + QLatin1Char('\n')).toUtf8());
    m_socket->flush();
    const auto line = readLine();
    if (!line)
        return std::nullopt;
    const auto reply = VisioLine::parseReply(*line);
    if (!reply) {
        // An unparsable reply ends the connection. A reply that is not ok keeps it and stores the
        // terminal's code.
        drop(BadReply);
        return std::nullopt;
    }
    if (!reply->ok) {
        fail(reply->code);
        return std::nullopt;
    }
    succeed();
    return reply->words;
}

bool TSBXPC::enableDevice(bool enabled)
{
    return exchange(QStringLiteral("ENABLE %1").arg(enabled ? 1 : 0)).has_value();
}

bool TSBXPC::readAllGLogData()
{
    auto logs = readAllLogs();
    // The cursor is reset even on failure, so records from an earlier read are never handed out
    // again.
    m_logs.reset(logs.value_or(QList<TerminalLogRecord>()));
    if (!logs)
        return false;
    return m_logs.isEmpty() ? fail(NoData) : succeed();
}

bool TSBXPC::getAllGLogData(TerminalLogRecord &record)
{
    return m_logs.next(record) ? succeed() : fail(NoData);
}

std::optional<QList<TerminalLogRecord>> TSBXPC::readAllLogs()
{
    const auto reply = exchange(QStringLiteral("GLOG"));
    if (!reply)
        return std::nullopt;
    bool ok = false;
    // The GLOG reply holds the count of punch lines that follow. Each line then gets its own reply
    // deadline, so "3" means three more readLine() calls.
    const qint64 count = reply->value(0).toLongLong(&ok);
    if (!ok || count < 0) {
        drop(BadReply);
        return std::nullopt;
    }
    QList<TerminalLogRecord> out;
    for (qint64 i = 0; i < count; ++i) {
        const auto line = readLine();
        if (!line)
            return std::nullopt;
        const auto punch = VisioLine::parsePunch(*line);
        if (!punch) {
            drop(BadReply);
            return std::nullopt;
        }
        out.append(*punch);
    }
    succeed();
    return out;
}

bool TSBXPC::emptyGeneralLogData()
{
    return exchange(QStringLiteral("GLOG-CLEAR")).has_value();
}

bool TSBXPC::setEnrollData1(qint64 enrolment, int backup, int privilege, const QList<qint32> &fingerData,
                            qint64 value)
{
    if (enrolment <= 0 || backup < 0 || backup > CardBackup || privilege < 0)
        return fail(InvalidParameter);
    QString data;
    // Backups 0–9 need exactly VisioLine::FingerValues values. Backups 10 and 11 send `value` as
    // one number.
    if (backup < PasswordBackup) {
        if (fingerData.size() != VisioLine::FingerValues)
            return fail(InvalidParameter);
        data = VisioLine::formatValues(fingerData);
    } else {
        data = QString::number(value);
    }
    return exchange(QStringLiteral("ENROLL-SET %1 %2 %3 %4").arg(enrolment).arg(backup).arg(privilege).arg(data))
        .has_value();
}

bool TSBXPC::getEnrollData1(qint64 enrolment, int backup, int &privilege, QList<qint32> &fingerData, qint64 &value)
{
    if (enrolment <= 0 || backup < 0 || backup > CardBackup)
        return fail(InvalidParameter);
    const auto reply = exchange(QStringLiteral("ENROLL-GET %1 %2").arg(enrolment).arg(backup));
    if (!reply)
        return false;
    bool ok = false;
    const int p = reply->value(0).toInt(&ok);
    // The reply must hold the privilege and then the data. A short reply fails with BadReply but
    // keeps the connection.
    if (!ok || reply->size() < 2)
        return fail(BadReply);
    if (backup < PasswordBackup) {
        const auto values = VisioLine::parseValues(reply->at(1));
        if (!values)
            return fail(BadReply);
        fingerData = *values;
    } else {
        const qint64 v = reply->at(1).toLongLong(&ok);
        if (!ok)
            return fail(BadReply);
        value = v;
    }
    // The outputs are written only after every word has parsed, so a failure leaves them
    // unchanged.
    privilege = p;
    return succeed();
}

bool TSBXPC::setDeviceTime()
{
    return setDeviceTime(m_clock->now().toDateTime());
}

bool TSBXPC::setDeviceTime(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return fail(InvalidParameter);
    return exchange(QStringLiteral("TIME-SET %1 %2").arg(dateTime.toString(kDate), dateTime.toString(kTime)))
        .has_value();
}

bool TSBXPC::getDeviceTime(QDateTime &dateTime)
{
    const auto reply = exchange(QStringLiteral("TIME-GET"));
    if (!reply)
        return false;
    // A missing or malformed word gives an invalid QDateTime, which is reported as BadReply.
    const QDateTime when = QDateTime::fromString(reply->value(0) + QLatin1Char(' ') + reply->value(1),
                                                 kDate + QLatin1Char(' ') + kTime);
    if (!when.isValid())
        return fail(BadReply);
    dateTime = when;
    return succeed();
}
