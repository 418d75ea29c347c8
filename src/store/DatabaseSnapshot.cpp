#include "store/DatabaseSnapshot.h"

#include "common/VeskError.h"

#include <QFile>
#include <QThread>

#include <sqlite3.h>

namespace {

// Closes the handles however the copy ends.
struct Handles
{
    sqlite3 *source = nullptr;
    sqlite3 *target = nullptr;
    ~Handles()
    {
        sqlite3_close_v2(target);
        sqlite3_close_v2(source);
    }
};

[[noreturn]] void fail(const QString &file, const char *what)
{
    throw VeskError(QStringLiteral("%1 yedeklenemedi: %2").arg(file, QString::fromUtf8(what)));
}

constexpr int BusyTimeoutMs = 10000;
constexpr int BusyRetries = 50;

} // namespace

namespace DatabaseSnapshot {

Result copy(const QString &source, const QString &target)
{
    QFile::remove(target);
    Handles h;
    if (sqlite3_open_v2(QFile::encodeName(source).constData(), &h.source, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        fail(source, h.source ? sqlite3_errmsg(h.source) : "açılamadı");
    sqlite3_busy_timeout(h.source, BusyTimeoutMs);
    if (sqlite3_open_v2(QFile::encodeName(target).constData(), &h.target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr)
        != SQLITE_OK)
        fail(target, h.target ? sqlite3_errmsg(h.target) : "oluşturulamadı");

    sqlite3_backup *backup = sqlite3_backup_init(h.target, "main", h.source, "main");
    if (!backup)
        fail(source, sqlite3_errmsg(h.target));
    // All pages in one step: the copy then reflects one moment of the source.
    int rc = SQLITE_OK;
    for (int attempt = 0; attempt < BusyRetries; ++attempt) {
        rc = sqlite3_backup_step(backup, -1);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
            break;
        QThread::msleep(100);
    }
    sqlite3_backup_finish(backup);
    if (rc == SQLITE_NOTADB) {
        sqlite3_close_v2(h.target);
        h.target = nullptr;
        QFile::remove(target);
        return Result::NotADatabase;
    }
    if (rc != SQLITE_DONE) {
        const QString message = QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(h.target);
        h.target = nullptr;
        QFile::remove(target);
        throw VeskError(QStringLiteral("%1 yedeklenemedi: %2").arg(source, message));
    }
    return Result::Copied;
}

} // namespace DatabaseSnapshot
