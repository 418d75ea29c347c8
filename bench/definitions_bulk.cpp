// Times the bulk punch generation for 1,000 persons over one month (each
// person all or nothing, as the wizard and `vesk-cli bulk` write them),
// against SQLite alone inserting the same rows in one transaction. The
// change trail's rows are counted (one per person) and written once more on
// their own, which is what the trail adds to the run: the run without it is
// the first figure less that one.
#include "PunchBenchSite.h"

#include "common/Progress.h"
#include "definitions/BulkPersons.h"
#include "definitions/BulkRun.h"
#include "definitions/PunchPairPlan.h"
#include "store/AuditTrail.h"
#include "store/AuditTrailReader.h"
#include "store/AuditTrailWriter.h"
#include "store/SqlValue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int persons = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    PunchBenchSite site(persons);
    Database &db = *site.db;
    db.exec(QStringLiteral("INSERT INTO \"Mesai\" (\"No\", \"Ad\", \"BasMesai\", \"BitMesai\", \"HHT\", \"Tatil1\", "
                           "\"1/2CmtsBasMes\", \"1/2CmtsBitMes\") "
                           "VALUES (1, 'Gündüz', '08:00:00', '17:00:00', 7, 0, '08:00:00', '13:00:00')"));
    db.exec(QStringLiteral("INSERT INTO \"Tatil\" (\"ResTatil\", \"Tip\") VALUES ('2024-03-18', 0), ('2024-03-29', 1)"));

    BulkRequest request;
    request.operation = BulkOperation::Punches;
    request.persons = BulkPersonChoice::All;
    request.punchFrom = QDate(2024, 3, 1);
    request.punchTo = QDate(2024, 3, 31);
    request.shift = 1;

    Progress progress;
    QElapsedTimer timer;
    timer.start();
    const BulkRun::Outcome o = BulkRun(db, site.settings.tableNames).run(request, &progress);
    const double bulkSeconds = double(timer.nsecsElapsed()) / 1e9;
    // The change trail gets one row per person, not one per punch.
    const qint64 trailRows =
        db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(Database::qualified(Location::Root, AuditTrail::tableName())))
            .toLongLong();

    // The run's trail rows written again, alone, in one transaction as the run writes them.
    const QList<AuditEntry> trail = AuditTrailReader::read(db, site.settings.tableNames, {});
    const auto values = [](const QString &json) { return QJsonDocument::fromJson(json.toUtf8()).toVariant().toMap(); };
    timer.restart();
    {
        Transaction tx(db);
        AuditTrailWriter writer(db);
        for (const AuditEntry &e : trail)
            writer.record({e.table, e.row, e.person, e.day, AuditChange::Action::Add, values(e.before), values(e.after),
                           e.command});
        tx.commit();
    }
    const double trailSeconds = double(timer.nsecsElapsed()) / 1e9;

    // The same rows once more, straight into an empty table in one transaction.
    db.exec(QStringLiteral("DELETE FROM \"Kayitlar\""));
    const QList<BulkShift> shifts = BulkShift::load(db, site.settings.tableNames);
    const PunchPairPlan plan(shifts.first(), PunchPairPlan::loadHolidays(db, request.punchFrom, request.punchTo));
    const QList<PunchPairPlan::Pair> pairs = plan.pairs(request.punchFrom, request.punchTo);
    const QList<qint64> keys = BulkPersons::recordKeys(db, site.settings.tableNames, BulkPersonChoice::All);
    timer.restart();
    {
        Transaction tx(db);
        QSqlQuery insert = db.prepare(QStringLiteral("INSERT INTO \"Kayitlar\" (\"KAYITNO\", \"GIRIS\", \"MESAI\", \"ONAY\", "
                                                     "\"YON\", \"DUZ\", \"TUR\", \"AKTAR\") VALUES (?, ?, 0, 0, 0, 10, 0, 0)"));
        for (qint64 key : keys) {
            for (const PunchPairPlan::Pair &p : pairs) {
                for (const Moment m : {p.entry, p.exit}) {
                    insert.bindValue(0, double(key));
                    insert.bindValue(1, SqlValue::dateTime(m));
                    Database::execPrepared(insert);
                }
            }
        }
        tx.commit();
    }
    const double insertSeconds = double(timer.nsecsElapsed()) / 1e9;
    const qint64 rows = site.movementCount();

    std::printf("  toplu hareket: %d kişi × Mart 2024 (%lld çift/kişi)\n", persons, qlonglong(pairs.size()));
    std::printf("    toplu işlem (kişi başına geri alınabilir): %8.3f s  %10.0f satır/s  (%lld satır, %d atlandı)\n",
                bulkSeconds, double(o.rows) / bulkSeconds, qlonglong(o.rows), o.skipped);
    std::printf("    değişiklik geçmişi: %lld satır (kişi başına bir), tek başına %8.3f s  (toplu işleme oranı %.3f)\n",
                qlonglong(trailRows), trailSeconds, trailSeconds / bulkSeconds);
    std::printf("    toplu işlem geçmiş satırları olmadan (fark): %8.3f s\n", bulkSeconds - trailSeconds);
    std::printf("    yalnız ekleme (tek işlem)               : %8.3f s  %10.0f satır/s  (%lld satır)\n", insertSeconds,
                double(rows) / insertSeconds, qlonglong(rows));
    return o.rows == rows && o.skipped == 0 && trailRows == o.persons ? 0 : 1;
}
