/*
 * Drives a ZK terminal session behind a bool-returning SDK-style method set, where every call
 * records its outcome in m_lastError through fail() and succeed(). Requests go through call(),
 * which checks the session, sends through ZkConnection and ends the session when no reply comes;
 * table reads go through ZkTableReader. Users and templates are cached and cleared when a session
 * opens, closes or is lost, and writes set m_refreshPending so CmdRefreshData is sent before exit.
 * Logs and user lists are walked in two steps: a read call fills a list, then get calls step
 * through it.
 */
#include "punch/zk/TCZKEM.h"

#include "common/Clock.h"
#include "punch/zk/ZkAttendance.h"
#include "punch/zk/ZkBytes.h"
#include "punch/zk/ZkCommKey.h"
#include "punch/zk/ZkDataset.h"
#include "punch/zk/ZkEvent.h"
#include "punch/zk/ZkPacket.h"
#include "punch/zk/ZkProtocol.h"
#include "punch/zk/ZkTableReader.h"
#include "punch/zk/ZkTime.h"


using namespace ZkProtocol;

namespace {

// GET_FREE_SIZES int index of each getDeviceStatus() number.
int sizeIndexOfStatus(int status)
{
    // Numbers not listed, such as 13 to 20, give -1, which getDeviceStatus rejects as
    // InvalidParameter before any request.
    switch (status) {
    case 1: return 12; // administrators
    case 2: return 4;  // users
    case 3: return 6;  // fingerprints
    case 4: return 13; // passwords
    case 5: return 10; // operation records
    case 6: return 8;  // attendance records
    case 7: return 14; // fingerprint capacity
    case 8: return 15; // user capacity
    case 9: return 16; // record capacity
    case 10: return 17;
    case 11: return 18;
    case 12: return 19;
    case 21: return 20; // faces
    case 22: return 22; // face capacity
    default: return -1;
    }
}

// Indexes into the same GET_FREE_SIZES list: user count (as status 2) and attendance record count
// (as status 6).
constexpr int SizeUsers = 4;
constexpr int SizeRecords = 8;

// Packs uid and finger into one map key: uid 5, finger 3 gives 0x503. Only the low 8 bits of
// finger survive; callers pass 0 to 9.
quint32 templateKey(quint16 uid, int finger)
{
    return (quint32(uid) << 8) | quint32(finger & 0xFF);
}

// Drops trailing NUL bytes only; inner NULs stay. A template of only NULs becomes empty, which
// setUserTmp rejects.
QByteArray withoutTrailingZeros(const QByteArray &bytes)
{
    qsizetype n = bytes.size();
    while (n > 0 && bytes[n - 1] == '\0')
        --n;
    return bytes.first(n);
}

} // namespace

TCZKEM::TCZKEM(QObject *parent)
    : QObject(parent)
    , m_connection(this)
    , m_keepAlive(this)
    , m_clock(&Clock::system())
    , m_converter(m_users)
{
    connect(&m_connection, &ZkConnection::eventReceived, this, &TCZKEM::onEvent);
    connect(&m_connection, &ZkConnection::peerClosed, this, &TCZKEM::sessionLost);
    // The timer only starts once a session opens, in openSession.
    m_keepAlive.setInterval(30000);
    connect(&m_keepAlive, &QTimer::timeout, this, &TCZKEM::keepAlive);
}

TCZKEM::~TCZKEM()
{
    if (m_connected) {
        // A short goodbye: the terminal frees the session at once instead of
        // waiting for it to time out.
        m_connection.setAttempts(1);
        // One attempt of at most 500 ms keeps destruction from stalling on an unresponsive
        // terminal.
        m_connection.setReplyTimeout(std::min(m_connection.replyTimeout(), 500));
        disconnectDevice();
    }
}

void TCZKEM::setTimeouts(int connectMs, int replyMs, int attempts)
{
    // Zero or negative times clamp to 1 ms; attempts are passed on as given.
    m_connectTimeoutMs = std::max(1, connectMs);
    m_connection.setReplyTimeout(std::max(1, replyMs));
    m_connection.setAttempts(attempts);
}

void TCZKEM::setKeepAliveInterval(int ms)
{
    // Stopping first makes a new interval take effect; 0 or less leaves the timer stopped.
    m_keepAlive.stop();
    m_keepAlive.setInterval(std::max(0, ms));
    if (m_connected && ms > 0)
        m_keepAlive.start();
}

void TCZKEM::keepAlive()
{
    if (!m_connected)
        return;
    // A probe still unanswered at the next tick counts as a miss; with 30 s ticks and no answers,
    // misses reach 1, 2, 3 and the third ends the session. An answered probe resets the count.
    if (m_connection.probePending() && ++m_missedProbes >= 3) {
        sessionLost();
        return;
    }
    if (!m_connection.probePending())
        m_missedProbes = 0;
    m_connection.probe(CmdGetTime);
}

void TCZKEM::setAccTimeZone(int index, int zone)
{
    // Out-of-range indexes are ignored without recording an error.
    if (index >= 0 && index < int(m_accTimeZones.size()))
        m_accTimeZones[index] = zone;
}

// --- connection --------------------------------------------------------------

bool TCZKEM::connectNet(const QString &ip, int port)
{
    // Any open session is closed first, so a failed reconnect leaves none.
    if (m_connected)
        disconnectDevice();
    if (port <= 0 || port > 65535 || ip.trimmed().isEmpty())
        return fail(InvalidParameter);
    const quint16 p = quint16(port);
    switch (m_transport) {
    case Transport::Udp:
        return openSession(ZkConnection::Transport::Udp, ip, p);
    case Transport::Tcp:
        return openSession(ZkConnection::Transport::Tcp, ip, p);
    case Transport::Auto:
        // TCP is tried first; UDP is tried only when TCP failed some other way.
        if (openSession(ZkConnection::Transport::Tcp, ip, p))
            return true;
        if (m_lastError == WrongCommKey || m_lastError == Cancelled)
            return false; // the terminal answered (UDP would say the same), or the wait was given up
        return openSession(ZkConnection::Transport::Udp, ip, p);
    }
    // Reached only for a Transport value outside the three cases, with m_lastError left as it was.
    return false;
}

bool TCZKEM::connectCom(int, int, int)
{
    // Serial links are never opened; the arguments are ignored.
    return fail(NotSupported);
}

bool TCZKEM::openSession(ZkConnection::Transport transport, const QString &ip, quint16 port)
{
    // A socket that fails to open reports Cancelled when a stop was requested, otherwise
    // Unreachable.
    if (!m_connection.open(transport, ip.trimmed(), port, m_connectTimeoutMs)) {
        m_connection.close();
        return fail(m_connection.stopRequested() ? Cancelled : Unreachable);
    }
    if (!handshake()) {
        const bool stopped = m_connection.stopRequested();
        m_connection.close();
        // handshake() has already set its own error; a requested stop overrides it with Cancelled.
        return stopped ? fail(Cancelled) : false;
    }
    // Caches are reset so data from an earlier terminal is not reused; m_users.clear() makes the
    // next access reload.
    m_connected = true;
    m_refreshPending = false;
    m_users.clear();
    m_userRecordSize = 0;
    m_templates.clear();
    m_templatesLoaded = false;
    m_logs.reset({});
    m_userIteration.clear();

    // Both are courtesies: a terminal that refuses them still works.
    QByteArray sdkBuild = QByteArrayLiteral("SDKBuild=1");
    sdkBuild.append('\0');
    m_connection.request(CmdOptionsWrq, sdkBuild);
    QByteArray mask;
    ZkBytes::putU32(mask, DefaultEventMask);
    m_connection.request(CmdRegEvent, mask);

    // Starts the miss count from zero for the new session.
    m_missedProbes = 0;
    if (m_keepAlive.interval() > 0)
        m_keepAlive.start();
    succeed();
    emit connected();
    return true;
}

bool TCZKEM::handshake()
{
    // Reply ids restart and session id 0 is used because no session exists yet. The CONNECT reply
    // carries the session id that later packets, including the auth request, must use, so it is
    // set before auth.
    m_connection.resetReplyId();
    m_connection.setSessionId(0);
    const auto reply = m_connection.request(CmdConnect);
    // No reply at all: Timeout if the socket is still open, otherwise Unreachable.
    if (!reply)
        return fail(m_connection.isOpen() ? Timeout : Unreachable);
    m_connection.setSessionId(reply->sessionId);
    if (reply->command == AckOk)
        return true;
    if (reply->command != AckUnauth)
        return fail(Refused);
    // AckUnauth means the terminal wants the comm key, scrambled with the session id just
    // received.
    const auto auth = m_connection.request(CmdAuth, ZkCommKey::scramble(m_commKey, reply->sessionId));
    if (!auth)
        return fail(Timeout);
    if (auth->command != AckOk)
        return fail(WrongCommKey);
    return true;
}

void TCZKEM::disconnectDevice()
{
    if (!m_connected)
        return;
    // Sends pending user and template changes before exit so the terminal applies them.
    if (m_refreshPending)
        m_connection.request(CmdRefreshData);
    m_keepAlive.stop();
    // The exit reply is ignored; the socket is closed either way.
    m_connection.request(CmdExit);
    m_connection.close();
    // m_logs is left as is, so a log already read can still be walked with getGeneralLogData.
    m_connected = false;
    m_users.clear();
    m_templates.clear();
    m_templatesLoaded = false;
}

bool TCZKEM::isConnected() const
{
    // m_connected alone can be stale after the socket drops, so both must hold.
    return m_connected && m_connection.isOpen();
}

TCZKEM::Transport TCZKEM::connectedTransport() const
{
    // Anything not TCP reports as UDP, also when no session is open.
    return m_connection.transport() == ZkConnection::Transport::Tcp ? Transport::Tcp : Transport::Udp;
}

void TCZKEM::sessionLost()
{
    // Only the first call acts, so disconnected is emitted once per lost session. No exit is sent
    // because the peer is gone.
    if (!m_connected)
        return;
    m_keepAlive.stop();
    m_connection.close();
    m_connected = false;
    m_users.clear();
    m_templates.clear();
    m_templatesLoaded = false;
    emit disconnected();
}

bool TCZKEM::silenceEndsSession()
{
    // The error is chosen before sessionLost closes the socket, since isOpen() would be false
    // afterwards. sessionLost leaves m_lastError alone; the second fail just returns false with
    // it.
    fail(m_connection.isOpen() ? Timeout : NotConnected);
    const int error = m_lastError;
    sessionLost();
    return fail(error);
}

bool TCZKEM::ensureConnected()
{
    if (isConnected())
        return true;
    // A session whose socket has closed is torn down here and emits disconnected before
    // NotConnected is reported.
    if (m_connected)
        sessionLost();
    return fail(NotConnected);
}

bool TCZKEM::fail(int error)
{
    m_lastError = error;
    return false;
}

bool TCZKEM::succeed()
{
    m_lastError = Ok;
    return true;
}

std::optional<ZkPacket> TCZKEM::call(quint16 command, QByteArrayView data)
{
    if (!ensureConnected())
        return std::nullopt;
    auto reply = m_connection.request(command, data);
    if (!reply) {
        silenceEndsSession();
        return std::nullopt;
    }
    // AckOk, CmdData and CmdPrepareData count as success. AckUnauth gives WrongCommKey, and any
    // other code gives Refused; in both cases the session stays open.
    switch (reply->command) {
    case AckOk:
    case CmdData:
    case CmdPrepareData:
        succeed();
        return reply;
    case AckUnauth:
        fail(WrongCommKey);
        return std::nullopt;
    default:
        fail(Refused);
        return std::nullopt;
    }
}

bool TCZKEM::simpleCall(quint16 command, QByteArrayView data)
{
    // Drops the payload; m_lastError is already set by call().
    return call(command, data).has_value();
}

// --- device ------------------------------------------------------------------

bool TCZKEM::enableDevice(bool enabled)
{
    return simpleCall(enabled ? CmdEnableDevice : CmdDisableDevice);
}

bool TCZKEM::enableClock(bool enabled)
{
    QByteArray data;
    // One byte: 1 to enable, 0 to disable.
    ZkBytes::putU8(data, enabled ? 1 : 0);
    return simpleCall(CmdEnableClock, data);
}

bool TCZKEM::refreshData()
{
    if (!simpleCall(CmdRefreshData))
        return false;
    // Cleared only when the terminal accepted the refresh.
    m_refreshPending = false;
    return true;
}

bool TCZKEM::setDeviceTime()
{
    // Uses m_clock, the system clock unless replaced, so the time source can be swapped.
    return setDeviceTime(m_clock->now().toDateTime());
}

bool TCZKEM::setDeviceTime(const QDateTime &dateTime)
{
    // Only years 2000 to 2099 are sent, so a 1999 date fails with InvalidParameter before any
    // request. The refresh that follows must also succeed for true.
    if (!dateTime.isValid() || dateTime.date().year() < 2000 || dateTime.date().year() > 2099)
        return fail(InvalidParameter);
    QByteArray data;
    ZkBytes::putU32(data, ZkTime::fromDateTime(dateTime).encode());
    return simpleCall(CmdSetTime, data) && refreshData();
}

bool TCZKEM::getDeviceTime(QDateTime &dateTime)
{
    const auto reply = call(CmdGetTime);
    if (!reply)
        return false;
    // A reply shorter than one u32 gives BadReply.
    if (reply->data.size() < 4)
        return fail(BadReply);
    dateTime = ZkTime::decode(ZkBytes::u32(reply->data, 0)).toDateTime();
    return succeed();
}

std::optional<QList<quint32>> TCZKEM::readSizes()
{
    const auto reply = call(CmdGetFreeSizes);
    if (!reply)
        return std::nullopt;
    // At least 80 bytes, 20 values, are required; any further whole u32s are read too. With
    // exactly 80 bytes, indexes 20 and 22 are absent and getDeviceStatus reports 0 for them.
    if (reply->data.size() < 80) {
        fail(BadReply);
        return std::nullopt;
    }
    QList<quint32> sizes;
    for (qsizetype at = 0; at + 4 <= reply->data.size(); at += 4)
        sizes.append(ZkBytes::u32(reply->data, at));
    return sizes;
}

bool TCZKEM::getDeviceStatus(int status, int &value)
{
    const int index = sizeIndexOfStatus(status);
    if (index < 0)
        return fail(InvalidParameter);
    const auto sizes = readSizes();
    if (!sizes)
        return false;
    value = index < sizes->size() ? int(sizes->at(index)) : 0;
    return succeed();
}

bool TCZKEM::getFirmwareVersion(QString &version)
{
    const auto reply = call(CmdGetVersion);
    if (!reply)
        return false;
    version = QString::fromLatin1(ZkBytes::fixedString(reply->data, 0, reply->data.size()));
    return succeed();
}

bool TCZKEM::getOption(const QString &name, QString &value)
{
    // The option name goes as Latin-1 with a NUL terminator. A Refused reply becomes NoData, so an
    // unknown option reads as "no data" rather than a refusal.
    QByteArray request = name.toLatin1();
    request.append('\0');
    const auto reply = call(CmdOptionsRrq, request);
    if (!reply)
        return m_lastError == Refused ? fail(NoData) : false;
    const QByteArray text = ZkBytes::fixedString(reply->data, 0, reply->data.size());
    // The reply is "name=value": everything after the first '=' is decoded; without '=' the value
    // is empty.
    const qsizetype eq = text.indexOf('=');
    value = m_converter.decodeText(eq < 0 ? QByteArray() : text.sliced(eq + 1));
    return succeed();
}

std::optional<QByteArray> TCZKEM::readTable(quint16 innerCommand, quint32 table)
{
    if (!ensureConnected())
        return std::nullopt;
    ZkTableReader reader(m_connection);
    auto records = reader.read(innerCommand, table);
    // Only a silent terminal ends the session; unauthorized and malformed replies keep it open
    // with their own error.
    switch (reader.failure()) {
    case ZkTableReader::Failure::None:
        succeed();
        return records;
    case ZkTableReader::Failure::Silent:
        silenceEndsSession();
        break;
    case ZkTableReader::Failure::Unauthorized:
        fail(WrongCommKey);
        break;
    case ZkTableReader::Failure::BadReply:
        fail(BadReply);
        break;
    }
    return std::nullopt;
}

// --- attendance log ------------------------------------------------------------

bool TCZKEM::readGeneralLogData()
{
    auto logs = readAllLogs();
    // The list is replaced even when the read fails, so a failed read leaves nothing from an
    // earlier read to walk.
    m_logs.reset(logs.value_or(QList<TerminalLogRecord>()));
    if (!logs)
        return false;
    // An empty log returns false with NoData, not true.
    return m_logs.isEmpty() ? fail(NoData) : succeed();
}

bool TCZKEM::getGeneralLogData(TerminalLogRecord &record)
{
    // Steps through the list filled by readGeneralLogData; NoData once it is exhausted.
    return m_logs.next(record) ? succeed() : fail(NoData);
}

std::optional<QList<TerminalLogRecord>> TCZKEM::readAllLogs()
{
    // The table is read twice at most: a punch made between the count and
    // the read changes the size and the record width cannot be told.
    for (int round = 0; round < 2; ++round) {
        const auto sizes = readSizes();
        if (!sizes)
            return std::nullopt;
        const quint32 count = sizes->value(SizeRecords);
        if (count == 0) {
            succeed();
            return QList<TerminalLogRecord>();
        }
        const auto records = readTable(CmdAttLogRrq, 0);
        if (!records)
            return std::nullopt;
        // ZkDataset::recordSize gives 0 when none of the listed widths fits both the byte count
        // and the record count.
        int width = ZkDataset::recordSize(records->size(), count,
                                          {ZkAttendance::OldSize, ZkAttendance::ExtendedSize, ZkAttendance::LongSize});
        // On the first mismatch, count and table are both fetched again.
        if (width == 0 && round == 0)
            continue;
        if (width == 0) {
            // Still no fit: take the widest layout the bytes divide into.
            for (int w : {ZkAttendance::LongSize, ZkAttendance::ExtendedSize, ZkAttendance::OldSize}) {
                if (records->size() % w == 0) {
                    width = w;
                    break;
                }
            }
            if (width == 0) {
                fail(BadReply);
                return std::nullopt;
            }
        }
        const QList<ZkAttendance> punches = ZkDataset::attendance(*records, width);
        // Short records are converted only after the user table is loaded; m_converter was given
        // m_users at construction.
        if (width == ZkAttendance::OldSize && !ensureUsers())
            return std::nullopt;
        QList<TerminalLogRecord> out;
        out.reserve(punches.size());
        for (const ZkAttendance &punch : punches)
            out.append(m_converter.logRecord(punch));
        succeed();
        return out;
    }
    return std::nullopt;
}

bool TCZKEM::clearGLog()
{
    // The clear counts only if the refresh that follows also succeeds.
    return simpleCall(CmdClearAttLog) && refreshData();
}

// --- users ---------------------------------------------------------------------

bool TCZKEM::loadUsers()
{
    for (int round = 0; round < 2; ++round) {
        const auto sizes = readSizes();
        if (!sizes)
            return false;
        const quint32 count = sizes->value(SizeUsers);
        // No users marks the cache as loaded and empty without reading the table.
        if (count == 0) {
            m_users.reset({});
            return succeed();
        }
        const auto records = readTable(CmdUserTempRrq, FctUser);
        if (!records)
            return false;
        // Same two-round pattern as readAllLogs: one retry, then the longest width that divides
        // the bytes.
        int width = ZkDataset::recordSize(records->size(), count, {ZkUser::ShortSize, ZkUser::LongSize});
        if (width == 0 && round == 0)
            continue;
        if (width == 0)
            width = records->size() % ZkUser::LongSize == 0 ? ZkUser::LongSize
                    : records->size() % ZkUser::ShortSize == 0 ? ZkUser::ShortSize
                                                               : 0;
        if (width == 0)
            return fail(BadReply);
        // Remembered so later user writes use the width this terminal stores.
        m_userRecordSize = width;
        m_users.reset(ZkDataset::users(*records, width));
        return succeed();
    }
    return false;
}

bool TCZKEM::ensureUsers()
{
    return m_users.isLoaded() || loadUsers();
}

int TCZKEM::userRecordSize()
{
    // Measured by loadUsers when users exist. Otherwise a "_TFT" platform suffix means long
    // records. If the option cannot be read, TCP means long and UDP short. Any error from the
    // option read is replaced with Ok because a width was still chosen.
    if (m_userRecordSize != 0)
        return m_userRecordSize;
    // No user to measure: colour-screen platforms use 72-byte records.
    QString platform;
    if (getOption(QStringLiteral("~Platform"), platform))
        m_userRecordSize = platform.endsWith(QStringLiteral("_TFT")) ? ZkUser::LongSize : ZkUser::ShortSize;
    else
        m_userRecordSize = connectedTransport() == Transport::Tcp ? ZkUser::LongSize : ZkUser::ShortSize;
    succeed();
    return m_userRecordSize;
}

const ZkUser *TCZKEM::findUser(qint64 enrolment)
{
    if (!ensureUsers())
        return nullptr;
    // User ids are held as decimal text: enrolment 42 looks up "42".
    return m_users.byUserId(QByteArray::number(enrolment));
}

bool TCZKEM::writeUser(const ZkUser &user)
{
    const int width = userRecordSize();
    // The cache is updated only after the terminal accepts, and a refresh becomes pending.
    if (!simpleCall(CmdUserWrq, user.encode(width)))
        return false;
    m_users.upsert(user);
    m_refreshPending = true;
    return true;
}

bool TCZKEM::getUserInfo(qint64 enrolment, QString &name, QString &password, int &privilege, bool &enabled)
{
    const ZkUser *user = findUser(enrolment);
    // NoData when the loaded table lacks the user; otherwise the load error stays in m_lastError.
    if (!user)
        return m_users.isLoaded() ? fail(NoData) : false;
    const ZkUserInfo info = m_converter.userInfo(*user);
    name = info.name;
    password = info.password;
    privilege = info.privilege;
    enabled = info.enabled;
    // setUserInfo writes m_cardNumber into the record it sends, so the card read here carries over
    // to the next write.
    m_cardNumber = info.cardNumber;
    return succeed();
}

bool TCZKEM::setUserInfo(qint64 enrolment, const QString &name, const QString &password, int privilege,
                         bool enabled)
{
    // Enrolment must be positive and privilege 0 to 3.
    if (enrolment <= 0 || privilege < 0 || privilege > 3)
        return fail(InvalidParameter);
    if (!ensureUsers())
        return false;
    const ZkUser *existing = m_users.byUserId(QByteArray::number(enrolment));
    ZkUser user = existing ? *existing : ZkUser();
    if (!existing) {
        // A new user takes a free uid; 0 means none is free and the write is refused.
        user.uid = m_users.freeUid();
        if (user.uid == 0)
            return fail(Refused);
        user.userId = QByteArray::number(enrolment);
    }
    user.privilege = ZkUser::privilegeByte(privilege, enabled);
    user.name = m_converter.encodeText(name);
    user.password = m_converter.encodeText(password);
    user.card = m_cardNumber;
    // Group and time zones are applied only when set; each zone that is set also turns on
    // timeZoneFlag.
    if (m_accGroup)
        user.group = quint8(*m_accGroup);
    for (int i = 0; i < 3; ++i) {
        if (m_accTimeZones[i]) {
            user.timeZones[i] = quint16(*m_accTimeZones[i]);
            user.timeZoneFlag = 1;
        }
    }
    return writeUser(user);
}

bool TCZKEM::setUserTZs(qint64 enrolment, int zone1, int zone2, int zone3)
{
    const ZkUser *user = findUser(enrolment);
    if (!user)
        return m_users.isLoaded() ? fail(NoData) : false;
    const quint16 uid = user->uid;
    // Payload: u32 uid, u32 count 3, then three u32 zones, 20 bytes in all.
    QByteArray data;
    ZkBytes::putU32(data, uid);
    ZkBytes::putU32(data, 3);
    for (int zone : {zone1, zone2, zone3})
        ZkBytes::putU32(data, quint32(zone));
    if (!simpleCall(CmdUserTzWrq, data))
        return false;
    // The user is looked up again by uid and the cached copy is updated with the new zones.
    ZkUser updated = *m_users.byUid(uid);
    updated.timeZoneFlag = 1;
    updated.timeZones = {quint16(zone1), quint16(zone2), quint16(zone3)};
    m_users.upsert(updated);
    m_refreshPending = true;
    return true;
}

bool TCZKEM::deleteEnrollData(qint64 enrolment, int backupNumber)
{
    // 0 to 9 deletes one finger, 10 the password, 11 every finger, 12 the whole user.
    if (backupNumber < 0 || backupNumber > 12)
        return fail(InvalidParameter);
    if (backupNumber <= 9)
        return delUserTmp(enrolment, backupNumber);
    const ZkUser *user = findUser(enrolment);
    if (!user)
        return m_users.isLoaded() ? fail(NothingToDelete) : false;
    const quint16 uid = user->uid;
    if (backupNumber == 10) {
        if (user->password.isEmpty())
            return fail(NothingToDelete);
        ZkUser updated = *user;
        updated.password.clear();
        return writeUser(updated);
    }
    if (backupNumber == 11) {
        bool any = false;
        // A finger with nothing to delete is skipped; any other error stops the loop. It succeeds
        // if at least one finger was deleted.
        for (int finger = 0; finger < 10; ++finger) {
            if (delUserTmp(enrolment, finger))
                any = true;
            else if (m_lastError != NothingToDelete)
                return false;
        }
        return any ? succeed() : fail(NothingToDelete);
    }
    // Deleting the user also drops its cached record and all ten template keys.
    QByteArray data;
    ZkBytes::putU16(data, uid);
    if (!simpleCall(CmdDeleteUser, data))
        return m_lastError == Refused ? fail(NothingToDelete) : false;
    m_users.remove(uid);
    for (int finger = 0; finger < 10; ++finger)
        m_templates.remove(templateKey(uid, finger));
    m_refreshPending = true;
    return true;
}

bool TCZKEM::readAllUserID()
{
    // Cleared first so a failed read leaves nothing to walk; loadUsers reloads even if users are
    // cached.
    m_userIteration.clear();
    m_userCursor = 0;
    if (!ensureConnected() || !loadUsers())
        return false;
    m_userIteration = m_users.users();
    return succeed();
}

bool TCZKEM::getAllUserInfo(qint64 &enrolment, QString &name, QString &password, int &privilege, bool &enabled)
{
    // NoData once the cursor passes the last user.
    if (m_userCursor >= m_userIteration.size())
        return fail(NoData);
    const ZkUserInfo info = m_converter.userInfo(m_userIteration.at(m_userCursor++));
    enrolment = info.enrolment;
    name = info.name;
    password = info.password;
    privilege = info.privilege;
    enabled = info.enabled;
    m_cardNumber = info.cardNumber;
    return succeed();
}

std::optional<QList<ZkUserInfo>> TCZKEM::readAllUsers()
{
    // Always reloads, so the list reflects the terminal now.
    if (!ensureConnected() || !loadUsers())
        return std::nullopt;
    QList<ZkUserInfo> out;
    const QList<ZkUser> users = m_users.users();
    out.reserve(users.size());
    for (const ZkUser &user : users)
        out.append(m_converter.userInfo(user));
    return out;
}

// --- templates -----------------------------------------------------------------

bool TCZKEM::readAllTemplate()
{
    if (!ensureUsers())
        return false;
    const auto records = readTable(CmdDbRrq, FctFingerTmp);
    if (!records)
        return false;
    // The cache is replaced as a whole. From then on getUserTmp answers from it, and a missing key
    // means NoData without asking the terminal.
    m_templates.clear();
    for (const ZkTemplate &t : ZkDataset::templates(*records))
        m_templates.insert(templateKey(t.uid, t.finger), t.data);
    m_templatesLoaded = true;
    return succeed();
}

bool TCZKEM::getUserTmp(qint64 enrolment, int finger, QByteArray &templateData)
{
    if (finger < 0 || finger > 9)
        return fail(InvalidParameter);
    const ZkUser *user = findUser(enrolment);
    if (!user)
        return m_users.isLoaded() ? fail(NoData) : false;
    const quint16 uid = user->uid;
    if (m_templatesLoaded) {
        const auto it = m_templates.constFind(templateKey(uid, finger));
        if (it == m_templates.constEnd())
            return fail(NoData);
        templateData = *it;
        return succeed();
    }
    if (!ensureConnected())
        return false;
    QByteArray request;
    ZkBytes::putU16(request, uid);
    ZkBytes::putU8(request, quint8(finger));
    // One bulk request holding up to 65536 bytes. No answer ends the session; an AckError failure
    // means no template (NoData), and any other incomplete answer gives BadReply.
    const auto answer = m_connection.requestBulk(CmdGetUserTemp, request, 65536);
    if (!answer)
        return silenceEndsSession();
    if (answer->state() != ZkBulkAssembler::State::Done)
        return fail(answer->failureCode() == AckError ? NoData : BadReply);
    // The template is followed by one flag byte.
    const QByteArray &data = answer->data();
    if (data.size() <= 1)
        return fail(NoData);
    // One byte or less means only the flag byte came back, so there is no template.
    templateData = data.first(data.size() - 1);
    return succeed();
}

bool TCZKEM::uploadBuffer(const QByteArray &data)
{
    QByteArray size;
    ZkBytes::putU32(size, quint32(data.size()));
    // Announces the size, sends UdpDataChunk-sized pieces, then asks for the checksum. Data of two
    // and a half chunks goes out as three CmdData calls, the last one half full.
    if (!simpleCall(CmdPrepareData, size))
        return false;
    for (qsizetype at = 0; at < data.size(); at += UdpDataChunk) {
        if (!simpleCall(CmdData, QByteArrayView(data).sliced(at, std::min<qsizetype>(UdpDataChunk, data.size() - at))))
            return false;
    }
    return simpleCall(CmdChecksumBuffer);
}

bool TCZKEM::setUserTmp(qint64 enrolment, int finger, const QByteArray &templateData)
{
    const QByteArray data = withoutTrailingZeros(templateData);
    // The stripped data must be 1 to 65529 (65535 - 6) bytes, and finger must be 0 to 9.
    if (finger < 0 || finger > 9 || data.isEmpty() || data.size() > 65535 - 6)
        return fail(InvalidParameter);
    const ZkUser *user = findUser(enrolment);
    if (!user)
        return m_users.isLoaded() ? fail(NoData) : false;
    const quint16 uid = user->uid;
    QByteArray slot;
    ZkBytes::putU16(slot, uid);
    ZkBytes::putU8(slot, quint8(finger));
    // If the delete ended the session, stop with Timeout instead of going on.
    call(CmdDeleteUserTemp, slot); // an empty slot is what we want anyway
    if (!isConnected())
        return fail(Timeout);
    // Clear the terminal's buffer, upload the template, then write it: u16 uid, u8 finger, u8 1,
    // u16 size.
    if (!simpleCall(CmdFreeData) || !uploadBuffer(data))
        return false;
    QByteArray write;
    ZkBytes::putU16(write, uid);
    ZkBytes::putU8(write, quint8(finger));
    ZkBytes::putU8(write, 1);
    ZkBytes::putU16(write, quint16(data.size()));
    const bool written = simpleCall(CmdTmpWrite, write);
    const int error = m_lastError;
    // The buffer is freed whether or not the write succeeded; the saved error is returned on
    // failure.
    if (isConnected())
        m_connection.request(CmdFreeData);
    if (!written)
        return fail(error);
    // The cache gets the stripped bytes even when templates were never loaded; m_templatesLoaded
    // is left unchanged.
    m_templates.insert(templateKey(uid, finger), data);
    m_refreshPending = true;
    return succeed();
}

bool TCZKEM::delUserTmp(qint64 enrolment, int finger)
{
    if (finger < 0 || finger > 9)
        return fail(InvalidParameter);
    const ZkUser *user = findUser(enrolment);
    if (!user)
        return m_users.isLoaded() ? fail(NothingToDelete) : false;
    const quint16 uid = user->uid;
    QByteArray data;
    ZkBytes::putU16(data, uid);
    ZkBytes::putU8(data, quint8(finger));
    if (!simpleCall(CmdDeleteUserTemp, data))
        return m_lastError == Refused ? fail(NothingToDelete) : false;
    m_templates.remove(templateKey(uid, finger));
    m_refreshPending = true;
    return true;
}

// --- enrolment -----------------------------------------------------------------

bool TCZKEM::startEnroll(qint64 enrolment, int finger)
{
    if (enrolment <= 0 || finger < 0 || finger > 9)
        return fail(InvalidParameter);
    // Loading users first lets userRecordSize measure the width from the table. Any capture in
    // progress is cancelled.
    if (!ensureUsers() || !simpleCall(CmdCancelCapture))
        return false;
    QByteArray data;
    const QByteArray userId = QByteArray::number(enrolment);
    // Long-record terminals take a 24-byte user id, the finger and a flag 1; others take the u32
    // enrolment and the finger.
    if (userRecordSize() == ZkUser::LongSize) {
        ZkBytes::putFixedString(data, userId, 24);
        ZkBytes::putU8(data, quint8(finger));
        ZkBytes::putU8(data, 1);
    } else {
        ZkBytes::putU32(data, quint32(enrolment));
        ZkBytes::putU8(data, quint8(finger));
    }
    // userRecordSize may have read an option, and a silent terminal ends the session, so the
    // session is checked again.
    if (!ensureConnected())
        return false;
    const auto reply = m_connection.request(CmdStartEnroll, data);
    if (!reply)
        return silenceEndsSession();
    // The failure reason is carried in the reply's sessionId field; EnrollAlreadyEnrolled maps to
    // AlreadyExists.
    if (reply->command != AckOk)
        return fail(reply->sessionId == EnrollAlreadyEnrolled ? AlreadyExists : Refused);
    m_templatesLoaded = false; // the terminal is about to store a new one
    return succeed();
}

bool TCZKEM::cancelOperation()
{
    return simpleCall(CmdCancelCapture);
}

// --- display and sound ---------------------------------------------------------

bool TCZKEM::writeLcd(int row, int column, const QString &text)
{
    // Row and column each fit one byte; a zero byte follows, then the encoded text.
    if (row < 0 || row > 255 || column < 0 || column > 255)
        return fail(InvalidParameter);
    QByteArray data;
    ZkBytes::putU8(data, quint8(row));
    ZkBytes::putU8(data, quint8(column));
    ZkBytes::putU8(data, 0);
    data.append(m_converter.encodeText(text));
    return simpleCall(CmdWriteLcd, data);
}

bool TCZKEM::clearLcd()
{
    return simpleCall(CmdClearLcd);
}

bool TCZKEM::playVoiceByIndex(int index)
{
    // Index 0 to 255, sent as a u32.
    if (index < 0 || index > 255)
        return fail(InvalidParameter);
    QByteArray data;
    ZkBytes::putU32(data, quint32(index));
    return simpleCall(CmdTestVoice, data);
}

// --- events --------------------------------------------------------------------

void TCZKEM::onEvent(const ZkPacket &packet)
{
    const auto event = ZkEvent::decode(packet);
    if (!event)
        return; // malformed: nothing to report
    switch (event->flag) {
    case EfAttLog:
        for (const ZkAttendance &punch : event->attendance)
            emit attTransaction(m_converter.logRecord(punch));
        break;
    case EfVerify:
        // A negative uid is reported as enrolment -1; otherwise the uid is mapped through the user
        // cache.
        emit verify(event->verifiedUid < 0 ? -1 : m_converter.enrolmentOfUid(quint16(event->verifiedUid)));
        break;
    case EfHidNum:
        emit hidNum(event->card);
        break;
    case EfFinger:
        emit finger();
        break;
    case EfEnrollFinger: {
        // The user id text is used when present; otherwise the uid is mapped through the user
        // cache.
        const qint64 enrolment =
            event->enrollUserId.isEmpty() ? m_converter.enrolmentOfUid(event->enrollUid) : ZkRecordConverter::enrolmentOf(event->enrollUserId);
        emit enrollFinger(event->enrollResult, enrolment, event->enrolledFinger, event->templateSize);
        break;
    }
    default:
        break;
    }
}
