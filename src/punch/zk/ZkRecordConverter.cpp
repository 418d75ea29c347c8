/*
 * Converts terminal records into caller-facing ones. A user id text is parsed as a number; a bare
 * uid is resolved through the shared ZkUserDirectory; names and passwords are decoded with the
 * configured encoding, falling back to UTF-8 when that name is unknown.
 */
#include "punch/zk/ZkRecordConverter.h"

#include "punch/zk/ZkAttendance.h"
#include "punch/zk/ZkUser.h"
#include "punch/zk/ZkUserDirectory.h"

#include <QStringDecoder>
#include <QStringEncoder>

qint64 ZkRecordConverter::enrolmentOf(const QByteArray &userId)
{
    bool ok = false;
    // Padding around the number is trimmed first: " 1024 " gives 1024, while "A12" gives 0.
    const qint64 n = userId.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

qint64 ZkRecordConverter::enrolmentOfUid(quint16 uid) const
{
    const ZkUser *user = m_users.byUid(uid);
    // A uid the directory does not know is itself used as the enrolment number.
    return user ? enrolmentOf(user->userId) : qint64(uid);
}

TerminalLogRecord ZkRecordConverter::logRecord(const ZkAttendance &punch) const
{
    TerminalLogRecord r;
    // Punches that carry a user id text use it; uid-only punches (the 10- and 14-byte forms) go
    // through the directory.
    r.enrolment = punch.userId.isEmpty() ? enrolmentOfUid(punch.uid) : enrolmentOf(punch.userId);
    r.verifyMode = punch.verifyType;
    // For example, state 0x21 gives in/out mode 1.
    r.inOutMode = punch.state & 0x0F; // the high bits flag invalid or door records
    r.year = punch.time.year;
    r.month = punch.time.month;
    r.day = punch.time.day;
    r.hour = punch.time.hour;
    r.minute = punch.time.minute;
    r.second = punch.time.second;
    r.workCode = int(punch.workCode);
    return r;
}

ZkUserInfo ZkRecordConverter::userInfo(const ZkUser &user) const
{
    ZkUserInfo info;
    info.enrolment = enrolmentOf(user.userId);
    info.name = decodeText(user.name);
    info.password = decodeText(user.password);
    info.privilege = user.level();
    info.enabled = user.enabled();
    info.cardNumber = user.card;
    return info;
}

QString ZkRecordConverter::decodeText(const QByteArray &bytes) const
{
    // The codec is built on each call from the current name, so setTextEncoding takes effect at
    // once.
    QStringDecoder decoder(m_encoding.constData());
    return decoder.isValid() ? decoder(bytes) : QString::fromUtf8(bytes);
}

QByteArray ZkRecordConverter::encodeText(const QString &text) const
{
    QStringEncoder encoder(m_encoding.constData());
    return encoder.isValid() ? encoder(text) : text.toUtf8();
}
