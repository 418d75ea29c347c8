#include "reports/PayrollExport.h"

#include "common/Progress.h"
#include "common/TurkishLocale.h"
#include "common/VeskError.h"
#include "reports/PeriodReportQuery.h"
#include "reports/engine/ReportCancelled.h"
#include "reports/engine/ReportRow.h"
#include "settings/PeriodTableNames.h"
#include "store/Database.h"

#include <QSqlQuery>

namespace PayrollExport {

PayrollRecord recordFrom(const ReportRow &row)
{
    static const char *const dayFields[10] = {"NorGun",        "HHTGun",      "HRTGun",      "DevGun",     "IzGunUcretli",
                                              "IzGunUcretsiz", "IzGunYillik", "IzGunVizite", "IzGunRapor", "SSK"};
    static const char *const minuteFields[14] = {"Norsa",          "HHTSaat",      "HRTSaat",      "Eksa",
                                                 "IzSaatUcretli",  "IzSaatUcretsiz", "IzSaatYillik", "IzSaatVizite",
                                                 "IzSaatRapor",    "Fz1",          "Fz2",          "Fz3",
                                                 "Fz4",            "Prim"};
    PayrollRecord r;
    r.sicilNo = row.text(QStringLiteral("PersonSicilNo"));
    r.name = row.text(QStringLiteral("AdSoyad"));
    r.personNo = row.integer(QStringLiteral("Sicil"));
    for (int i = 0; i < 10; ++i)
        r.days.at(size_t(i)) = row.integer(QString::fromLatin1(dayFields[i]));
    for (int i = 0; i < 14; ++i)
        r.minutes.at(size_t(i)) = row.integer(QString::fromLatin1(minuteFields[i]));
    return r;
}

PayrollTransferFile build(Database &db, const PeriodTableNames &names, bool filter, Progress *progress)
{
    PayrollTransferFile file;
    QSqlQuery q = db.exec(PeriodReportQuery::totals(names, filter));
    const auto index = ReportRow::indexOf(q);
    while (q.next()) {
        if (progress && progress->isCancelled())
            throw ReportCancelled();
        file.append(recordFrom(ReportRow::fromQuery(q, index)));
    }
    return file;
}

QString resultsPeriod(Database &db, const PeriodTableNames &names)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT MIN(\"BasTarih\"), MAX(\"BasTarih\") FROM %1")
                              .arg(Database::qualified(Location::Data, names.dailyResults())));
    if (!q.next())
        return {};
    const Moment first = Moment::fromStorageText(q.value(0).toString());
    const Moment last = Moment::fromStorageText(q.value(1).toString());
    if (first.isEmpty() || last.isEmpty())
        return {};
    return TurkishLocale::formatDate(first) + QStringLiteral(" - ") + TurkishLocale::formatDate(last);
}

int writeFile(Database &db, const PeriodTableNames &names, bool filter, const QString &path, Progress *progress)
{
    try {
        const PayrollTransferFile file = build(db, names, filter, progress);
        file.write(path, resultsPeriod(db, names));
        return file.lineCount();
    } catch (const ReportCancelled &) {
        throw;
    } catch (const VeskError &e) {
        throw VeskError(e.message() + QLatin1Char(' ') + PayrollTransferFile::keptFileNote(path));
    }
}

} // namespace PayrollExport
