/*
 * Holds a run lock as an open exclusive SQLite transaction on a lock file named after the data
 * file and the guarded name. tryAcquire opens the connection once and starts BEGIN EXCLUSIVE under
 * a busy timeout; release rolls back and closes, and the destructor calls it. sweepUnheld probes
 * each matching file with its own RunLock and deletes only the files it can lock itself.
 */
#include "store/RunLock.h"

#include "common/VeskError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <sqlite3.h>

namespace {
// Example: 'Run A/1' becomes 'run_a_1'; letters outside ASCII are kept, while blanks and
// punctuation turn into '_'.
QString safeName(const QString &name)
{
    QString safe;
    for (const QChar c : name.toCaseFolded())
        safe.append(c.isLetterOrNumber() ? c : QLatin1Char('_'));
    return safe;
}

QString lockPath(const QString &dataFile, const QString &name)
{
    const QFileInfo data(dataFile);
    return data.absolutePath() + QLatin1Char('/') + data.completeBaseName() + QLatin1Char('-') + safeName(name)
        + QStringLiteral(".lock");
}
} // namespace

RunLock::RunLock(const QString &dataFile, const QString &name)
    : m_path(lockPath(dataFile, name))
{
}

RunLock::RunLock(const QString &lockFile)
    : m_path(lockFile)
{
}

RunLock::~RunLock()
{
    release();
}

bool RunLock::tryAcquire(int waitMs)
{
    // The lock is not counted: one release drops it however often this returned true.
    if (m_held)
        return true;
    if (!m_db) {
        const QByteArray path = m_path.toUtf8();
        if (sqlite3_open_v2(path.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            // A failed open may still hand back a handle carrying the error text; the text is read
            // first, then the handle is closed.
            const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString();
            sqlite3_close(m_db);
            m_db = nullptr;
            throw VeskError(QStringLiteral("Kilit dosyası açılamadı: %1 (%2). Veri klasörünün yazılabilir olduğunu denetleyin.")
                                .arg(m_path, message));
        }
    }
    // Two holders racing for the file may both be told "busy" for a moment;
    // the engine's own waiting settles who gets it.
    sqlite3_busy_timeout(m_db, std::max(waitMs, 50));
    // The open transaction is the lock itself; it lasts until ROLLBACK or until the connection
    // closes.
    const int rc = sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        m_held = true;
        return true;
    }
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        return false;
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
    release();
    throw VeskError(QStringLiteral("Kilit dosyası kilitlenemedi: %1 (%2).").arg(m_path, message));
}

void RunLock::release()
{
    if (!m_db)
        return;
    if (m_held)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_held = false;
    sqlite3_close(m_db);
    m_db = nullptr;
}

void RunLock::sweepUnheld(const QString &dataFile, const QString &namePrefix)
{
    const QFileInfo data(dataFile);
    const QDir folder = data.absoluteDir();
    const QString pattern = data.completeBaseName() + QLatin1Char('-') + safeName(namePrefix) + QStringLiteral("*.lock");
    for (const QString &name : folder.entryList({pattern}, QDir::Files)) {
        const QString path = folder.filePath(name);
        RunLock owner(path);
        try {
            // tryAcquire(0) still waits up to 50 ms, the floor it sets on the busy timeout.
            if (!owner.tryAcquire(0))
                continue; // a live run's
        } catch (const VeskError &) {
            continue; // not ours to judge
        }
        owner.release();
        QFile::remove(path);
    }
}
