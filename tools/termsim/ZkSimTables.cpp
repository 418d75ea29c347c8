/*
 * Renders a SimTerminal's users, punch log and fingerprint templates in the wire formats of a ZK
 * terminal, with record widths chosen by the current Format. table maps a bulk-read command and
 * its parameter to a framed dataset built from usersTable, attendanceTable or templatesTable.
 * option answers option queries by name, and freeSizes builds the counters reply. Every call reads
 * the terminal afresh, so changes to users or the log show up in the next answer with no caching.
 */
#include "ZkSimTables.h"

#include "SimTerminal.h"

#include "punch/zk/ZkAttendance.h"
#include "punch/zk/ZkBytes.h"
#include "punch/zk/ZkDataset.h"
#include "punch/zk/ZkProtocol.h"
#include "punch/zk/ZkTemplate.h"
#include "punch/zk/ZkUser.h"

using namespace ZkProtocol;

// Any name other than the three listed gives nullopt, so the caller can reject it.
std::optional<ZkSimTables::Format> ZkSimTables::formatFromName(const QString &name)
{
    if (name == QStringLiteral("tft"))
        return Format::Tft;
    if (name == QStringLiteral("bw"))
        return Format::Bw;
    if (name == QStringLiteral("bw8"))
        return Format::BwOld;
    return std::nullopt;
}

int ZkSimTables::userRecordSize() const
{
    return m_format == Format::Tft ? ZkUser::LongSize : ZkUser::ShortSize;
}

// The trailing return only covers a value outside the enum.
int ZkSimTables::attendanceRecordSize() const
{
    switch (m_format) {
    case Format::Tft: return ZkAttendance::LongSize;
    case Format::Bw: return ZkAttendance::ExtendedSize;
    case Format::BwOld: return ZkAttendance::OldSize;
    }
    return ZkAttendance::LongSize;
}

int ZkSimTables::punchEventForm() const
{
    switch (m_format) {
    case Format::Tft: return 32;
    case Format::Bw: return 12;
    case Format::BwOld: return 10;
    }
    return 32;
}

// Text is UTF-8 in every format.
QByteArray ZkSimTables::encodeText(const QString &text) const
{
    return text.toUtf8();
}

QString ZkSimTables::decodeText(const QByteArray &bytes) const
{
    return QString::fromUtf8(bytes);
}

// Values derived from the terminal's port keep several simulated terminals apart. For port 4370
// the serial is "VSK0004370", and the MAC uses 4370 % 100 = 70, giving "00:17:61:70:00:01".
// ~ExtendFmt is "1" only for Bw, and ~UserExtFmt only for Tft. An unknown name gives a null array,
// while every known name gives a non-empty value.
QByteArray ZkSimTables::option(const QByteArray &name) const
{
    const bool tft = m_format == Format::Tft;
    if (name == "~SerialNumber")
        return QByteArrayLiteral("VSK") + QByteArray::number(m_terminal.port()).rightJustified(7, '0');
    if (name == "~DeviceName")
        return tft ? QByteArrayLiteral("iClock560") : QByteArrayLiteral("U160");
    if (name == "~Platform")
        return tft ? QByteArrayLiteral("ZEM560_TFT") : QByteArrayLiteral("ZEM510");
    if (name == "~OS")
        return QByteArrayLiteral("1");
    if (name == "~ZKFPVersion")
        return QByteArrayLiteral("10");
    if (name == "ZKFaceVersion")
        return QByteArrayLiteral("0");
    if (name == "~ExtendFmt")
        return m_format == Format::Bw ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
    if (name == "~UserExtFmt")
        return tft ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
    if (name == "~PIN2Width")
        return QByteArrayLiteral("9");
    if (name == "MAC")
        return QByteArrayLiteral("00:17:61:") + QByteArray::number(m_terminal.port() % 100).rightJustified(2, '0')
            + QByteArrayLiteral(":00:01");
    if (name == "IPAddress")
        return QByteArrayLiteral("127.0.0.1");
    if (name == "NetMask")
        return QByteArrayLiteral("255.0.0.0");
    if (name == "GATEIPAddress")
        return QByteArrayLiteral("0.0.0.0");
    if (name == "WorkCode" || name == "FaceFunOn" || name == "CompatOldFirmware" || name == "~SSR")
        return QByteArrayLiteral("0");
    if (name == "~OEMVendor")
        return QByteArrayLiteral("VESK");
    return QByteArray(); // null: unknown option
}

// The reply is 23 u32 slots, 92 bytes in total, filled through ZkBytes::putU32. Slots not assigned
// below stay zero. Users with privilege above 0 count as admins, and users with a non-empty
// password are counted in slot 13. The capacities are fixed, and the free counts are clamped at
// zero. For example, 2 users and 1 template give slot 17 = 2999 and slot 18 = 9998.
QByteArray ZkSimTables::freeSizes() const
{
    const QList<SimUser> users = m_terminal.users();
    int admins = 0;
    int passwords = 0;
    for (const SimUser &u : users) {
        admins += u.privilege > 0 ? 1 : 0;
        passwords += u.password.isEmpty() ? 0 : 1;
    }
    const int templates = m_terminal.templateCount();
    quint32 sizes[23] = {};
    sizes[4] = quint32(users.size());
    sizes[6] = quint32(templates);
    sizes[8] = quint32(m_terminal.log().size());
    sizes[12] = quint32(admins);
    sizes[13] = quint32(passwords);
    sizes[14] = 3000;
    sizes[15] = 10000;
    sizes[16] = 500000;
    sizes[17] = quint32(std::max(0, 3000 - templates));
    sizes[18] = quint32(std::max<qsizetype>(0, 10000 - users.size()));
    sizes[19] = quint32(std::max<qsizetype>(0, 500000 - m_terminal.log().size()));
    QByteArray out;
    for (quint32 s : sizes)
        ZkBytes::putU32(out, s);
    return out;
}

// The privilege and the enabled flag are merged into one byte, and the user id is the enrolment in
// decimal.
ZkUser ZkSimTables::toZkUser(const SimUser &u) const
{
    ZkUser z;
    z.uid = u.uid;
    z.privilege = ZkUser::privilegeByte(u.privilege, u.enabled);
    z.password = encodeText(u.password);
    z.name = encodeText(u.name);
    z.card = u.card;
    z.group = u.group;
    z.timeZoneFlag = u.timeZoneFlag;
    z.timeZones = u.timeZones;
    z.userId = QByteArray::number(u.enrolment);
    return z;
}

// A punch whose enrolment has no user falls back to the enrolment cast to 16 bits, so 70000
// becomes uid 4464.
ZkAttendance ZkSimTables::toZkAttendance(const SimPunch &punch) const
{
    ZkAttendance a;
    const SimUser *u = m_terminal.findUser(punch.enrolment);
    a.uid = u ? u->uid : quint16(punch.enrolment);
    a.userId = QByteArray::number(punch.enrolment);
    a.verifyType = quint8(punch.verifyMode);
    a.state = quint8(punch.inOutMode);
    a.time = ZkTime::fromDateTime(punch.time);
    a.workCode = quint32(punch.workCode);
    return a;
}

// Each user is encoded at the format's fixed width, and the concatenation is wrapped by
// ZkDataset::frame.
QByteArray ZkSimTables::usersTable() const
{
    QByteArray records;
    const int width = userRecordSize();
    for (const SimUser &u : m_terminal.users())
        records.append(toZkUser(u).encode(width));
    return ZkDataset::frame(records);
}

QByteArray ZkSimTables::attendanceTable() const
{
    QByteArray records;
    const int width = attendanceRecordSize();
    records.reserve(m_terminal.log().size() * width);
    for (const SimPunch &p : m_terminal.log())
        records.append(toZkAttendance(p).encode(width));
    return ZkDataset::frame(records);
}

// One entry is written per finger per user, in user order and then the fingers map's iteration
// order.
QByteArray ZkSimTables::templatesTable() const
{
    QByteArray records;
    for (const SimUser &u : m_terminal.users()) {
        for (auto it = u.fingers.cbegin(); it != u.fingers.cend(); ++it) {
            ZkTemplate t;
            t.uid = u.uid;
            t.finger = quint8(it.key());
            t.data = it.value();
            records.append(t.encodeEntry());
        }
    }
    return ZkDataset::frame(records);
}

// A nullopt result means this terminal has no such table. CmdUserTempRrq answers only for FctUser,
// and CmdDbRrq answers for templates, users or the attendance log.
std::optional<QByteArray> ZkSimTables::table(quint16 innerCommand, quint32 parameter) const
{
    switch (innerCommand) {
    case CmdAttLogRrq:
        return attendanceTable();
    case CmdUserTempRrq:
        return parameter == FctUser ? std::optional(usersTable()) : std::nullopt;
    case CmdDbRrq:
        if (parameter == FctFingerTmp)
            return templatesTable();
        if (parameter == FctUser)
            return usersTable();
        if (parameter == FctAttLog)
            return attendanceTable();
        return std::nullopt;
    // This answers with a frame around no records, so the reader sees an empty table rather than a
    // missing one.
    case 34: // operation log: kept empty
        return ZkDataset::frame({});
    default:
        return std::nullopt;
    }
}
