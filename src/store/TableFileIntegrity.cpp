#include "store/TableFileIntegrity.h"

#include <QFile>

#include <sqlite3.h>

namespace TableFileIntegrity {

QString problem(const QString &file)
{
    sqlite3 *db = nullptr;
    QString result;
    // Read-write: a file in write-ahead-log mode needs its index beside it.
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        result = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("açılamadı");
    } else {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) != SQLITE_OK
            || sqlite3_step(statement) != SQLITE_ROW) {
            result = QString::fromUtf8(sqlite3_errmsg(db));
        } else {
            const QString text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
            if (text != QLatin1String("ok"))
                result = text;
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(db);
    return result;
}

} // namespace TableFileIntegrity
