#include "punch/zk/ZkUserDirectory.h"

void ZkUserDirectory::reset(const QList<ZkUser> &users)
{
    clear();
    for (const ZkUser &user : users)
        upsert(user);
    m_loaded = true;
}

void ZkUserDirectory::clear()
{
    m_byUid.clear();
    m_uidByUserId.clear();
    m_loaded = false;
}

const ZkUser *ZkUserDirectory::byUserId(const QByteArray &userId) const
{
    const auto it = m_uidByUserId.constFind(userId);
    return it == m_uidByUserId.constEnd() ? nullptr : byUid(*it);
}

const ZkUser *ZkUserDirectory::byUid(quint16 uid) const
{
    const auto it = m_byUid.constFind(uid);
    return it == m_byUid.constEnd() ? nullptr : &*it;
}

void ZkUserDirectory::upsert(const ZkUser &user)
{
    // One entry per user id and per uid: the newest record wins.
    if (const auto it = m_uidByUserId.constFind(user.userId); it != m_uidByUserId.constEnd() && *it != user.uid)
        m_byUid.remove(*it);
    if (const ZkUser *old = byUid(user.uid); old && old->userId != user.userId)
        m_uidByUserId.remove(old->userId);
    m_byUid.insert(user.uid, user);
    m_uidByUserId.insert(user.userId, user.uid);
}

void ZkUserDirectory::remove(quint16 uid)
{
    if (const ZkUser *user = byUid(uid)) {
        m_uidByUserId.remove(user->userId);
        m_byUid.remove(uid);
    }
}

quint16 ZkUserDirectory::freeUid() const
{
    if (m_byUid.isEmpty())
        return 1;
    const quint16 highest = m_byUid.lastKey();
    if (highest < 65535)
        return quint16(highest + 1);
    for (quint32 uid = 1; uid <= 65535; ++uid) {
        if (!m_byUid.contains(quint16(uid)))
            return quint16(uid);
    }
    return 0;
}
