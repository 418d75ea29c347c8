#include "store/PrepareDatabase.h"

#include "settings/ProgramSettings.h"
#include "common/Prompter.h"
#include "common/VeskError.h"
#include "store/ApplicationBusy.h"
#include "store/AuditTrail.h"
#include "store/Database.h"
#include "store/RestoreSwap.h"
#include "store/TableCatalogue.h"
#include "store/TableSchemas.h"

#include <QDir>
#include <QFileInfo>

QString ReportEngineErrorText(const QString &engineMessage)
{
    QStringList lines = engineMessage.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QString text = QStringLiteral("  ERROR ") + (lines.isEmpty() ? QString() : lines.takeFirst().trimmed());
    for (int i = 0; i < lines.size() && i < 4; ++i)
        text += QStringLiteral("\n    ") + lines.at(i).trimmed();
    return text;
}

namespace {
void prepareTable(Database &db, const QString &name, const TableSchema &schema, Prompter &prompter,
                  PrepareReport &report)
{
    if (!db.tableExists(schema.location, name)) {
        db.createTable(schema.location, name, schema);
        report.created.append(name);
        report.lines.append(QStringLiteral("oluşturuldu: %1").arg(name));
        return;
    }
    QStringList added;
    for (const FieldDef &field : schema.addedFields) {
        try {
            if (db.addMissingField(schema.location, name, field))
                added.append(field.name);
        } catch (const VeskError &e) {
            prompter.warning(QStringLiteral("BDE Error"), ReportEngineErrorText(e.message()));
        }
    }
    db.ensureIndexes(schema.location, name, schema);
    if (!added.isEmpty()) {
        report.upgraded.append(name);
        report.lines.append(QStringLiteral("güncellendi: %1 (+%2)").arg(name, added.join(QStringLiteral(", +"))));
    }
}
} // namespace

PrepareReport PrepareDatabase(const ProgramSettings &settings, Prompter &prompter)
{
    ApplicationBusy::Scope busy;
    PrepareReport report;

    for (const QString &dir : {settings.folder.veriDir(), settings.folder.netDir()}) {
        if (!QDir().mkpath(dir))
            throw VeskError(QStringLiteral("Klasör oluşturulamadı: %1. Program klasörünün yazılabilir olduğunu denetleyin.")
                                .arg(dir));
    }
    const QFileInfo dataDir(settings.veriTabani);
    if (!dataDir.isDir())
        throw VeskError(QStringLiteral("Veri klasörü bulunamadı: %1. Seçenekler penceresinden var olan bir klasör seçin.")
                            .arg(settings.veriTabani));
    if (!dataDir.isWritable())
        throw VeskError(QStringLiteral("Veri klasörüne yazılamıyor: %1. Klasörün izinlerini denetleyin.")
                            .arg(settings.veriTabani));

    RestoreSwap::recover(settings.dataFile());
    Database db(settings.dataFile(), settings.rootFile());
    db.setJournalMode(settings.writeAheadLog ? JournalMode::WriteAheadLog : JournalMode::Rollback);
    // One transaction per file (a transaction over both files is not atomic
    // across them with the write-ahead log): a preparation that fails
    // half-way leaves that file's tables as they were, and a later one
    // completes the other file, since every step is "create when missing".
    const QList<CatalogueEntry> entries = TableCatalogue::entries(settings.tableNames);
    for (const Location location : {Location::Root, Location::Data}) {
        Transaction transaction(db);
        for (const CatalogueEntry &entry : entries) {
            if (entry.schema.location == location)
                prepareTable(db, entry.name, entry.schema, prompter, report);
        }
        if (location == Location::Root)
            AuditTrail::ensureGuards(db);
        if (location == Location::Data) {
            // The result tables are outside the catalogue (every run
            // re-creates them), but reports read them before the first run.
            for (const auto &[name, schema] :
                 {std::pair{settings.tableNames.dailyResults(), &TableSchemas::sonuc()},
                  std::pair{settings.tableNames.totalResults(), &TableSchemas::topSonuc()}}) {
                if (!db.tableExists(Location::Data, name)) {
                    db.createTable(Location::Data, name, *schema);
                    report.created.append(name);
                    report.lines.append(QStringLiteral("oluşturuldu: %1").arg(name));
                }
            }
        }
        transaction.commit();
    }
    return report;
}
