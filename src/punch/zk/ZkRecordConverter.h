#pragma once

#include "punch/TerminalLogRecord.h"
#include "punch/zk/ZkUserInfo.h"

#include <QByteArray>
#include <QString>

struct ZkAttendance;
struct ZkUser;
class ZkUserDirectory;

// Turns the terminal's records into what callers see: enrolment numbers
// instead of user id texts or internal uids, texts in the terminal's
// encoding, privilege levels.
class ZkRecordConverter
{
public:
    explicit ZkRecordConverter(const ZkUserDirectory &users) : m_users(users) {}

    void setTextEncoding(const QByteArray &encodingName) { m_encoding = encodingName; }

    // 0 for a user id that is not a number.
    static qint64 enrolmentOf(const QByteArray &userId);
    // Old units report the uid only; without the user table the uid is the
    // best guess (those units number users by it).
    qint64 enrolmentOfUid(quint16 uid) const;

    TerminalLogRecord logRecord(const ZkAttendance &punch) const;
    ZkUserInfo userInfo(const ZkUser &user) const;

    QString decodeText(const QByteArray &bytes) const;
    QByteArray encodeText(const QString &text) const;

private:
    const ZkUserDirectory &m_users;
    QByteArray m_encoding = QByteArrayLiteral("UTF-8");
};
