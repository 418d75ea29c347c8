#pragma once

#include "punch/zk/ZkUser.h"

#include <QHash>
#include <QList>
#include <QMap>

// The users of the connected terminal, as last read, kept up to date with
// our own writes. ZK commands name a user by the terminal's internal uid;
// our callers name them by enrolment number (the user id text), so every
// call goes through this map, and a new user gets the next free uid.
class ZkUserDirectory
{
public:
    void reset(const QList<ZkUser> &users);
    void clear();
    bool isLoaded() const { return m_loaded; }

    const ZkUser *byUserId(const QByteArray &userId) const;
    const ZkUser *byUid(quint16 uid) const;
    void upsert(const ZkUser &user);
    void remove(quint16 uid);
    // A uid no user holds (after the highest one in use when possible); 0
    // when all are taken.
    quint16 freeUid() const;

    QList<ZkUser> users() const { return m_byUid.values(); }
    qsizetype size() const { return m_byUid.size(); }

private:
    QMap<quint16, ZkUser> m_byUid;
    QHash<QByteArray, quint16> m_uidByUserId;
    bool m_loaded = false;
};
