#include "period/CarryOverMonths.h"

#include "common/Moment.h"
#include "common/TurkishLocale.h"
#include "store/Database.h"
#include "store/SqlValue.h"

#include <QSqlQuery>

namespace CarryOverMonths {

QList<QDate> offered(Database &db, const QDate &today)
{
    const QDate firstOfMonth(today.year(), today.month(), 1);
    QSqlQuery q = db.exec(QStringLiteral("SELECT DISTINCT substr(\"GIRIS\", 1, 7) FROM %1 "
                                         "WHERE \"GIRIS\" < ? AND CAST(substr(\"GIRIS\", 9, 2) AS INTEGER) < 16 "
                                         "ORDER BY 1")
                              .arg(Database::qualified(Location::Data, QStringLiteral("Kayitlar"))),
                          {SqlValue::dateTime(Moment::fromDate(firstOfMonth))});
    QList<QDate> months;
    while (q.next()) {
        const QDate month = QDate::fromString(q.value(0).toString() + QStringLiteral("-01"), Qt::ISODate);
        if (month.isValid())
            months.append(month);
    }
    return months;
}

QString lineText(const QDate &month)
{
    return QString::number(month.year()) + QLatin1Char(' ') + TurkishLocale::monthName(month.month());
}

QString emptyListText()
{
    return QStringLiteral("Devredilecek Ay Yok !!");
}

} // namespace CarryOverMonths
