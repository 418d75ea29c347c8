#include "TableChecksum.h"

#include "store/Database.h"

#include <QCryptographicHash>
#include <QSqlRecord>

#include <utility>

QString tableChecksum(const QString &dataFile, const QString &rootFile)
{
    Database db(dataFile, rootFile);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const Location location : {Location::Data, Location::Root}) {
        QStringList tables;
        QSqlQuery names = db.exec(QStringLiteral("SELECT name FROM %1 WHERE type = 'table' ORDER BY name")
                                      .arg(Database::qualified(location, QStringLiteral("sqlite_master"))));
        while (names.next())
            tables.append(names.value(0).toString());
        for (const QString &table : std::as_const(tables)) {
            hash.addData(table.toUtf8());
            QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(Database::qualified(location, table)));
            while (q.next()) {
                for (int c = 0; c < q.record().count(); ++c)
                    hash.addData(q.value(c).toString().toUtf8().append('\x1f'));
                hash.addData(QByteArrayView("\x1e"));
            }
        }
    }
    return QString::fromLatin1(hash.result().toHex());
}
