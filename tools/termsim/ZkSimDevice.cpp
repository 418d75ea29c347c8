#include "ZkSimDevice.h"

#include "SimTerminal.h"
#include "ZkSimTables.h"

#include "punch/zk/ZkAttendance.h"
#include "punch/zk/ZkBytes.h"
#include "punch/zk/ZkCommKey.h"
#include "punch/zk/ZkEvent.h"
#include "punch/zk/ZkProtocol.h"
#include "punch/zk/ZkUser.h"

#include <QTimer>

using namespace ZkProtocol;

namespace {

// Pause between the samples of an enrolment, as a person would need.
constexpr int EnrollStepMs = 30;

QByteArray nulTerminated(QByteArray text)
{
    text.append('\0');
    return text;
}

} // namespace

ZkSimDevice::ZkSimDevice(SimTerminal &terminal, quint32 commKey, Sender sender, QObject *parent)
    : QObject(parent)
    , m_terminal(terminal)
    , m_commKey(commKey)
    , m_send(std::move(sender))
    , m_tables(terminal)
{
}

// --- sessions ------------------------------------------------------------------

void ZkSimDevice::receive(const QString &peer, bool tcp, const ZkPacket &packet)
{
    if (m_silent)
        return;
    if (packet.command == CmdConnect) {
        auto it = m_sessions.find(peer);
        if (it == m_sessions.end()) {
            Session s;
            s.tcp = tcp;
            // Non-zero and unique among the open sessions.
            do {
                m_nextSessionId = quint16(m_nextSessionId + 1);
            } while (m_nextSessionId == 0 || std::any_of(m_sessions.cbegin(), m_sessions.cend(),
                                                         [this](const Session &o) { return o.id == m_nextSessionId; }));
            s.id = m_nextSessionId;
            it = m_sessions.insert(peer, s);
        }
        it->authenticated = m_commKey == 0;
        it->lastReplyId.reset();
        reply(peer, *it, m_commKey == 0 ? AckOk : AckUnauth, packet.replyId, {}, it->id);
        return;
    }
    auto it = m_sessions.find(peer);
    if (it == m_sessions.end() || packet.sessionId != it->id)
        return; // not a session of ours
    Session &session = *it;
    if (packet.command == AckOk)
        return; // an event acknowledgement
    if (session.lastReplyId && *session.lastReplyId == packet.replyId && !session.lastReply.isEmpty()) {
        // A repeat: the answer was lost on the way, send it again.
        for (const ZkPacket &p : session.lastReply)
            m_send(peer, p, session.tcp);
        return;
    }
    session.lastReplyId = packet.replyId;
    session.lastReply.clear();
    if (!session.authenticated && packet.command != CmdAuth) {
        reply(peer, session, AckUnauth, packet.replyId);
        return;
    }
    handle(peer, session, packet);
}

void ZkSimDevice::forget(const QString &peer)
{
    m_sessions.remove(peer);
}

void ZkSimDevice::push(const QString &peer, Session &session, const ZkPacket &packet)
{
    session.lastReply.append(packet);
    if (m_dropReplies > 0) {
        --m_dropReplies;
        return;
    }
    m_send(peer, packet, session.tcp);
}

void ZkSimDevice::reply(const QString &peer, Session &session, quint16 command, quint16 replyId, QByteArray data,
                        std::optional<quint16> sessionSlot)
{
    ZkPacket p;
    p.command = command;
    p.sessionId = sessionSlot.value_or(session.id);
    p.replyId = replyId;
    p.data = std::move(data);
    push(peer, session, p);
}

void ZkSimDevice::sendBulk(const QString &peer, Session &session, quint16 replyId, const QByteArray &data)
{
    if (data.size() <= UdpDataChunk) {
        reply(peer, session, CmdData, replyId, data);
        return;
    }
    QByteArray prepare;
    ZkBytes::putU32(prepare, quint32(data.size()));
    ZkBytes::putU32(prepare, UdpDataChunk);
    reply(peer, session, CmdPrepareData, replyId, prepare);
    if (session.tcp) {
        reply(peer, session, CmdData, replyId, data);
    } else {
        for (qsizetype at = 0; at < data.size(); at += UdpDataChunk)
            reply(peer, session, CmdData, replyId, data.sliced(at, std::min<qsizetype>(UdpDataChunk, data.size() - at)));
    }
    reply(peer, session, AckOk, replyId);
}

// --- commands ------------------------------------------------------------------

void ZkSimDevice::handle(const QString &peer, Session &session, const ZkPacket &request)
{
    const QByteArray &d = request.data;
    const quint16 rid = request.replyId;
    auto ok = [&](QByteArray data = {}) { reply(peer, session, AckOk, rid, std::move(data)); };
    auto error = [&](quint16 detail = 0) { reply(peer, session, AckError, rid, {}, detail ? detail : session.id); };

    switch (request.command) {
    case CmdAuth:
        if (ZkCommKey::verify(m_commKey, session.id, d)) {
            session.authenticated = true;
            ok();
        } else {
            reply(peer, session, AckUnauth, rid);
        }
        return;
    case CmdExit: {
        ok();
        m_sessions.remove(peer);
        return;
    }
    case CmdEnableDevice:
        m_terminal.setEnabled(true);
        ok();
        return;
    case CmdDisableDevice:
        m_terminal.setEnabled(false);
        ok();
        return;
    case CmdRefreshData:
        m_terminal.recordRefresh();
        ok();
        return;
    case CmdEnableClock:
        m_terminal.setClockShown(ZkBytes::u8(d, 0) != 0);
        ok();
        return;
    case CmdClearLcd:
        m_terminal.clearDisplay();
        ok();
        return;
    case CmdCancelCapture:
        ++m_enrollGeneration; // stops an enrolment in progress
        ok();
        return;
    case CmdRefreshOption:
    case CmdStartVerify:
    case CmdOptionsWrq:
        ok();
        return;
    case CmdFreeData:
        session.readBuffer.clear();
        session.upload.clear();
        session.uploading = false;
        ok();
        return;
    case CmdGetVersion:
        ok(nulTerminated(QByteArrayLiteral("Ver 6.60 Apr 28 2015")));
        return;
    case CmdOptionsRrq: {
        const QByteArray name = ZkBytes::fixedString(d, 0, d.size());
        const QByteArray value = m_tables.option(name);
        if (value.isNull())
            error();
        else
            ok(nulTerminated(name + '=' + value));
        return;
    }
    case CmdGetPinWidth:
        ok(QByteArray(1, char(9)));
        return;
    case CmdStateRrq:
        reply(peer, session, AckOk, rid, {}, 0);
        return;
    case CmdDoorStateRrq:
        ok(QByteArray(1, char(1)));
        return;
    case CmdGetFreeSizes:
        ok(m_tables.freeSizes());
        return;
    case CmdGetTime: {
        QByteArray t;
        ZkBytes::putU32(t, ZkTime::fromDateTime(m_terminal.now()).encode());
        ok(t);
        return;
    }
    case CmdSetTime: {
        if (d.size() < 4)
            return error();
        const QDateTime when = ZkTime::decode(ZkBytes::u32(d, 0)).toDateTime();
        if (!when.isValid())
            return error();
        m_terminal.setClock(when);
        ok();
        return;
    }
    case CmdPrepareBuffer: {
        if (d.size() < 7)
            return error();
        const auto data = m_tables.table(ZkBytes::u16(d, 1), ZkBytes::u32(d, 3));
        if (!data)
            return error();
        if (data->size() <= UdpDataChunk) {
            reply(peer, session, CmdData, rid, *data);
            return;
        }
        session.readBuffer = *data;
        QByteArray stat;
        ZkBytes::putU8(stat, 0);
        ZkBytes::putU32(stat, quint32(data->size()));
        ZkBytes::putU32(stat, quint32(data->size()));
        ZkBytes::putU32(stat, quint32(qChecksum(*data)));
        ok(stat);
        return;
    }
    case CmdReadBuffer: {
        const quint32 offset = ZkBytes::u32(d, 0);
        const quint32 length = ZkBytes::u32(d, 4);
        if (d.size() < 8 || length == 0 || qint64(offset) + length > session.readBuffer.size())
            return error();
        const QByteArray chunk = session.readBuffer.sliced(offset, length);
        QByteArray prepare;
        ZkBytes::putU32(prepare, length);
        ZkBytes::putU32(prepare, UdpDataChunk);
        reply(peer, session, CmdPrepareData, rid, prepare);
        if (session.tcp) {
            reply(peer, session, CmdData, rid, chunk);
        } else {
            for (qsizetype at = 0; at < chunk.size(); at += UdpDataChunk)
                reply(peer, session, CmdData, rid,
                      chunk.sliced(at, std::min<qsizetype>(UdpDataChunk, chunk.size() - at)));
        }
        ok();
        return;
    }
    case CmdAttLogRrq:
    case CmdDbRrq:
    case CmdUserTempRrq: {
        if (request.command == CmdUserTempRrq && d.size() >= 3) {
            // One template: u16 uid, u8 finger.
            const SimUser *u = m_terminal.userByUid(ZkBytes::u16(d, 0));
            const int finger = ZkBytes::u8(d, 2);
            if (!u || !u->fingers.contains(finger))
                return error(2);
            sendBulk(peer, session, rid, u->fingers.value(finger));
            return;
        }
        quint32 parameter = 0;
        if (request.command != CmdAttLogRrq)
            parameter = d.isEmpty() ? quint32(FctUser) : quint32(ZkBytes::u8(d, 0));
        const auto data = m_tables.table(request.command, parameter);
        if (!data || data->size() <= 4)
            return error(); // the old read says "empty" with an error
        sendBulk(peer, session, rid, *data);
        return;
    }
    case CmdGetUserTemp: {
        const SimUser *u = m_terminal.userByUid(ZkBytes::u16(d, 0));
        const int finger = ZkBytes::u8(d, 2);
        if (d.size() < 3 || !u || !u->fingers.contains(finger))
            return error(2);
        sendBulk(peer, session, rid, u->fingers.value(finger) + QByteArray(1, char(1)));
        return;
    }
    case CmdUserWrq:
        if (writeUser(d))
            ok();
        else
            error(1);
        return;
    case CmdDeleteUser: {
        SimUser *u = m_terminal.userByUid(ZkBytes::u16(d, 0));
        if (d.size() < 2 || !u)
            return error(2);
        m_terminal.removeUser(u->enrolment);
        ok();
        return;
    }
    case CmdUserTzWrq: {
        SimUser *u = m_terminal.userByUid(quint16(ZkBytes::u32(d, 0)));
        if (d.size() < 8 || !u)
            return error(2);
        const quint32 count = std::min<quint32>(ZkBytes::u32(d, 4), 3);
        u->timeZoneFlag = 1;
        for (quint32 i = 0; i < 3; ++i)
            u->timeZones[i] = i < count ? quint16(ZkBytes::u32(d, 8 + 4 * i)) : 0;
        ok();
        return;
    }
    case CmdClearAttLog:
        m_terminal.clearLog();
        ok();
        return;
    case CmdClearData: {
        const int fct = d.isEmpty() ? 0 : ZkBytes::u8(d, 0);
        if (fct == 0 || fct == FctAttLog)
            m_terminal.clearLog();
        if (fct == 0 || fct == FctUser)
            m_terminal.clearUsers();
        if (fct == FctFingerTmp) {
            for (SimUser u : m_terminal.users()) {
                u.fingers.clear();
                m_terminal.putUser(u);
            }
        }
        ok();
        return;
    }
    case CmdDeleteUserTemp: {
        SimUser *u = m_terminal.userByUid(ZkBytes::u16(d, 0));
        if (d.size() < 3 || !u || u->fingers.remove(ZkBytes::u8(d, 2)) == 0)
            return error(2);
        ok();
        return;
    }
    case CmdDelFpTmp: {
        SimUser *u = m_terminal.user(ZkBytes::fixedString(d, 0, 24).toLongLong());
        if (d.size() < 25 || !u || u->fingers.remove(ZkBytes::u8(d, 24)) == 0)
            return error(2);
        ok();
        return;
    }
    case CmdPrepareData:
        if (d.size() < 4 || ZkBytes::u32(d, 0) > 1u << 20)
            return error();
        session.upload.clear();
        session.uploadSize = ZkBytes::u32(d, 0);
        session.uploading = true;
        ok();
        return;
    case CmdData:
        if (!session.uploading || session.upload.size() + d.size() > qsizetype(session.uploadSize))
            return error();
        session.upload.append(d);
        ok();
        return;
    case CmdChecksumBuffer: {
        QByteArray sum;
        ZkBytes::putU32(sum, quint32(qChecksum(session.upload)));
        ok(sum);
        return;
    }
    case CmdTmpWrite: {
        SimUser *u = m_terminal.userByUid(ZkBytes::u16(d, 0));
        const int finger = ZkBytes::u8(d, 2);
        const quint16 size = ZkBytes::u16(d, 4);
        if (d.size() < 6 || !u || finger > 9 || size == 0 || size > session.upload.size())
            return error();
        u->fingers.insert(finger, session.upload.first(size));
        ok();
        return;
    }
    case CmdUserTempWrq: {
        SimUser *u = m_terminal.userByUid(ZkBytes::u16(d, 0));
        const int finger = ZkBytes::u8(d, 2);
        const quint16 size = ZkBytes::u16(d, 3);
        if (d.size() < 5 + size || !u || finger > 9 || size == 0)
            return error();
        u->fingers.insert(finger, d.sliced(5, size));
        ok();
        return;
    }
    case CmdWriteLcd:
        if (d.size() < 3)
            return error();
        m_terminal.writeDisplay(ZkBytes::u8(d, 0), ZkBytes::u8(d, 1), m_tables.decodeText(d.sliced(3)));
        ok();
        return;
    case CmdTestVoice:
        if (d.isEmpty())
            return error();
        m_terminal.recordSound(ZkBytes::u8(d, 0));
        ok();
        return;
    case CmdRegEvent:
        session.eventMask = ZkBytes::u32(d, 0);
        ok();
        return;
    case CmdStartEnroll:
        startEnroll(peer, session, request);
        return;
    default:
        reply(peer, session, AckUnknown, rid);
        return;
    }
}

bool ZkSimDevice::writeUser(const QByteArray &record)
{
    if (record.size() != m_tables.userRecordSize())
        return false; // the terminal takes its own width only
    const ZkUser z = ZkUser::decode(record, m_tables.userRecordSize());
    bool ok = false;
    const qint64 enrolment = z.userId.toLongLong(&ok);
    if (!ok || enrolment <= 0 || z.uid == 0)
        return false;
    // Keyed by uid: a uid given to another enrolment number moves over.
    SimUser user;
    if (SimUser *old = m_terminal.userByUid(z.uid)) {
        user = *old;
        if (old->enrolment != enrolment)
            m_terminal.removeUser(old->enrolment);
    }
    if (SimUser *same = m_terminal.user(enrolment); same && same->uid != z.uid)
        user.fingers = same->fingers;
    user.enrolment = enrolment;
    user.uid = z.uid;
    user.name = m_tables.decodeText(z.name);
    user.password = m_tables.decodeText(z.password);
    user.card = z.card;
    user.privilege = z.level();
    user.enabled = z.enabled();
    user.group = z.group;
    user.timeZoneFlag = z.timeZoneFlag;
    user.timeZones = z.timeZones;
    m_terminal.putUser(user);
    m_terminal.recordUserWritten(enrolment);
    return true;
}

void ZkSimDevice::startEnroll(const QString &peer, Session &session, const ZkPacket &request)
{
    const QByteArray &d = request.data;
    SimUser *user = nullptr;
    int finger = 0;
    if (d.size() >= 25) {
        user = m_terminal.user(ZkBytes::fixedString(d, 0, 24).toLongLong());
        finger = ZkBytes::u8(d, 24);
    } else if (d.size() >= 5) {
        user = m_terminal.user(ZkBytes::u32(d, 0));
        finger = ZkBytes::u8(d, 4);
    } else if (d.size() >= 3) {
        user = m_terminal.userByUid(ZkBytes::u16(d, 0));
        finger = ZkBytes::u8(d, 2);
    }
    if (!user || finger > 9) {
        reply(peer, session, AckError, request.replyId, {}, EnrollParameterError);
        return;
    }
    if (user->fingers.contains(finger)) {
        reply(peer, session, AckError, request.replyId, {}, EnrollAlreadyEnrolled);
        return;
    }
    reply(peer, session, AckOk, request.replyId);

    // Three samples, then the result; sent even to a session that registered
    // no events. A cancel or a new enrolment stops the sequence.
    const int generation = ++m_enrollGeneration;
    const int result = std::exchange(m_nextEnrollResult, 0);
    const qint64 enrolment = user->enrolment;
    QList<ZkPacket> events;
    for (int i = 0; i < 3; ++i) {
        events.append(ZkEvent::finger());
        events.append(ZkEvent::fingerQuality(result == EnrollOk ? 100 : 0));
    }
    const QByteArray dummy = QByteArrayLiteral("SS21") + QByteArray::number(enrolment).rightJustified(10, '0')
        + QByteArray(48, char(0x5A + finger));
    const QByteArray userId = m_tables.format() == Format::Tft ? QByteArray::number(enrolment) : QByteArray();
    events.append(ZkEvent::enrollFinger(quint16(result), quint16(dummy.size()), user->uid, userId, quint8(finger)));
    for (qsizetype i = 0; i < events.size(); ++i) {
        const bool last = i + 1 == events.size();
        QTimer::singleShot(EnrollStepMs * int(i + 1), this, [=, this] {
            if (generation != m_enrollGeneration || !m_sessions.contains(peer))
                return;
            if (last && result == EnrollOk) {
                if (SimUser *u = m_terminal.user(enrolment))
                    u->fingers.insert(finger, dummy);
            }
            Session &s = m_sessions[peer];
            m_send(peer, events[i], s.tcp);
        });
    }
}

// --- events --------------------------------------------------------------------

void ZkSimDevice::pushEvent(quint32 flag, const ZkPacket &event)
{
    for (auto it = m_sessions.cbegin(); it != m_sessions.cend(); ++it) {
        if (it->authenticated && (it->eventMask & flag) == flag)
            m_send(it.key(), event, it->tcp);
    }
}

void ZkSimDevice::punch(qint64 enrolment, int verifyMode, int inOutMode, const QDateTime &time)
{
    SimPunch p;
    p.enrolment = enrolment;
    p.verifyMode = verifyMode;
    p.inOutMode = inOutMode;
    p.time = time.isValid() ? time : m_terminal.now();
    m_terminal.appendPunch(p);
    pushEvent(EfAttLog, ZkEvent::attLog(m_tables.toZkAttendance(p), m_tables.punchEventForm()));
}

bool ZkSimDevice::verify(qint64 enrolment)
{
    if (enrolment < 0) {
        pushEvent(EfVerify, ZkEvent::verify(-1));
        return true;
    }
    const SimUser *u = m_terminal.user(enrolment);
    if (!u)
        return false;
    pushEvent(EfVerify, ZkEvent::verify(u->uid));
    return true;
}

void ZkSimDevice::card(quint32 cardNumber)
{
    pushEvent(EfHidNum, ZkEvent::hidNum(cardNumber));
}

void ZkSimDevice::fingerTouch()
{
    pushEvent(EfFinger, ZkEvent::finger());
}
