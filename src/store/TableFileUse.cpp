#include "store/TableFileUse.h"

#include "common/VeskError.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace TableFileUse {

bool isFree(const QString &file)
{
    if (!QFileInfo::exists(file))
        return true;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        sqlite3_close_v2(db);
        throw VeskError(QStringLiteral("%1 açılamadı: %2").arg(file, message));
    }
    // Exclusive locking skips the log's shared index, so the lock asked for
    // is the file's own exclusive lock, which any open connection blocks.
    sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    const int rc = sqlite3_exec(db, "BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
    if (rc == SQLITE_OK)
        return true;
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        return false;
    throw VeskError(QStringLiteral("%1 denetlenemedi: %2").arg(file, QString::fromUtf8(sqlite3_errstr(rc))));
}

} // namespace TableFileUse
