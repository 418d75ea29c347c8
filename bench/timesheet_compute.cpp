// Times a timesheet run on a home built by `vesk-cli demo`, then the time
// SQLite alone needs to insert as many result rows, and prints both.
#include "settings/ProgramSettings.h"
#include "store/Database.h"
#include "store/TableSchemas.h"
#include "store/Statement.h"
#include "timesheet/TimesheetRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <sys/resource.h>

#include <cstdio>

namespace {
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

QString insertSql(const QString &table, const TableSchema &schema)
{
    QStringList names;
    QStringList marks;
    for (const FieldDef &f : schema.allFields()) {
        if (f.type == FieldType::AutoInc)
            continue;
        names.append(quoteIdentifier(f.name));
        marks.append(QStringLiteral("?"));
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quoteIdentifier(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

// Rows shaped like result rows: a name, three date-times, integers and
// amounts, so the insert costs what a real row costs.
void fill(Statement &s, const TableSchema &schema, std::int64_t row)
{
    int i = 0;
    for (const FieldDef &f : schema.allFields()) {
        switch (f.type) {
        case FieldType::AutoInc: continue;
        case FieldType::String: s.bindText(i, QStringLiteral("Ayşe Yılmaz %1").arg(row % 1000)); break;
        case FieldType::DateTime: s.bindDateTime(i, Moment::fromDayAndSeconds(45352 + row % 31, 28800 + row % 600)); break;
        case FieldType::Float: s.bindDouble(i, double(row / 31)); break;
        default: s.bindInt(i, (row * 7 + i) % 600); break;
        }
        ++i;
    }
    s.run();
}

qint64 insertOnly(Database &db, std::int64_t dailyRows, int totalRows)
{
    const QString daily = QStringLiteral("BenchSonuc");
    const QString totals = QStringLiteral("BenchTopSonuc");
    db.deleteTable(Location::Data, daily);
    db.deleteTable(Location::Data, totals);
    db.createTable(Location::Data, daily, TableSchemas::sonuc());
    db.createTable(Location::Data, totals, TableSchemas::topSonuc());
    QElapsedTimer timer;
    timer.start();
    {
        Transaction tx(db);
        Statement d(db, insertSql(daily, TableSchemas::sonuc()));
        Statement t(db, insertSql(totals, TableSchemas::topSonuc()));
        for (std::int64_t r = 0; r < dailyRows; ++r)
            fill(d, TableSchemas::sonuc(), r);
        for (int r = 0; r < totalRows; ++r)
            fill(t, TableSchemas::topSonuc(), r);
        tx.commit();
    }
    const qint64 ms = timer.elapsed();
    db.deleteTable(Location::Data, daily);
    db.deleteTable(Location::Data, totals);
    return ms;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "kullanım: bench_timesheet_compute HOME FROM TO (yyyy-mm-dd)\n");
        return 2;
    }
    const ProgramSettings settings = ProgramSettings::forHome(ProgramFolder(args.at(1)));
    TimesheetRequest request;
    request.from = QDate::fromString(args.at(2), Qt::ISODate);
    request.to = QDate::fromString(args.at(3), Qt::ISODate);

    QElapsedTimer timer;
    timer.start();
    const TimesheetRun::Result result = TimesheetRun(settings).run(request);
    const qint64 computeMs = std::max<qint64>(1, timer.elapsed());
    const long peak = peakKilobytes();

    Database db(settings.dataFile(), settings.rootFile());
    const qint64 insertMs = std::max<qint64>(1, insertOnly(db, result.rows, result.persons));

    std::printf("  %6d kişi  %8lld satır  hesap %7lld ms  %8.0f kişi/s  %9.0f satır/s  en çok bellek %6.1f MB\n",
                result.persons, static_cast<long long>(result.rows), static_cast<long long>(computeMs),
                result.persons * 1000.0 / double(computeMs), double(result.rows) * 1000.0 / double(computeMs),
                double(peak) / 1024.0);
    std::printf("         yalnız ekleme (aynı satır sayısı, SQLite) %7lld ms  oran %.2f\n",
                static_cast<long long>(insertMs), double(computeMs) / double(insertMs));
    return 0;
}
