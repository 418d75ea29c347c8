#include "period/SafetyCopy.h"

#include "common/VeskError.h"
#include "store/Database.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

SafetyCopy::SafetyCopy(const QString &ydkDir, Moment started)
    : m_folder(ydkDir + started.toDateTime().toString(QStringLiteral("ddMMHHmmss")) + QLatin1Char('/'))
{
}

void SafetyCopy::makeFolder()
{
    if (!QDir().mkpath(m_folder))
        throw VeskError(QStringLiteral("Güvenlik kopyası klasörü oluşturulamadı: %1. Program klasörünün "
                                       "yazılabilir olduğunu denetleyin.")
                            .arg(m_folder));
}

void SafetyCopy::saveTable(Database &db, const QString &table)
{
    makeFolder();
    const QString file = m_folder + table + QStringLiteral(".db");
    QFile::remove(file);
    // A database file of its own: committed (and synced) by the engine
    // before the live table is touched.
    db.exec(QStringLiteral("ATTACH DATABASE ? AS ydk"), {file});
    try {
        db.exec(QStringLiteral("CREATE TABLE ydk.%1 AS SELECT * FROM %2")
                    .arg(quoteIdentifier(table), Database::qualified(Location::Data, table)));
    } catch (...) {
        db.exec(QStringLiteral("DETACH DATABASE ydk"));
        throw;
    }
    db.exec(QStringLiteral("DETACH DATABASE ydk"));
}

void SafetyCopy::saveFile(const QString &path, const QString &nameInCopy)
{
    makeFolder();
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        throw VeskError(QStringLiteral("Güvenlik kopyası için dosya okunamadı: %1").arg(path));
    const QByteArray bytes = source.readAll();
    QSaveFile target(m_folder + nameInCopy);
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() || !target.commit())
        throw VeskError(QStringLiteral("Güvenlik kopyası yazılamadı: %1").arg(m_folder + nameInCopy));
}
