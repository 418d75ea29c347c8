#include "reports/PayrollExport.h"

#include "common/Progress.h"
#include "reports/PeriodReportQuery.h"
#include "reports/engine/ReportCancelled.h"
#include "reports/engine/ReportRow.h"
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

} // namespace PayrollExport
