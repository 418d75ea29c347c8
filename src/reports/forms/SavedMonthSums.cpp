#include "reports/forms/SavedMonthSums.h"

#include "store/Database.h"
#include "store/SqlValue.h"

#include <QSet>
#include <QSqlQuery>

#include <algorithm>

namespace {
int yearMonth(const QDate &d)
{
    return d.year() * 100 + d.month();
}
} // namespace

QStringList SavedMonthSums::tables(Database &db, const QDate &from, const QDate &to)
{
    const int first = yearMonth(from.addMonths(-1));
    const int last = yearMonth(to);
    QStringList out;
    for (const QString &name : db.listTables(Location::Data, QStringLiteral("Sc2?????"))) {
        bool ok = false;
        const int ym = name.mid(2, 6).toInt(&ok);
        if (ok && ym >= first && ym <= last)
            out << name;
    }
    std::sort(out.begin(), out.end(), [](const QString &a, const QString &b) { return a.mid(2) < b.mid(2); });
    return out;
}

SavedMonthSums::Sums SavedMonthSums::read(Database &db, const QDate &from, const QDate &to,
                                          const QStringList &expressions, const QVariantList &bindings)
{
    QStringList sums;
    for (const QString &e : expressions)
        sums << QStringLiteral("sum(%1)").arg(e);
    QVariantList all = bindings;
    all << SqlValue::date(from) << SqlValue::date(to);

    Sums out;
    QSet<QPair<qint64, qint64>> seen; // person, day number
    QStringList months = tables(db, from, to);
    std::reverse(months.begin(), months.end());
    for (const QString &table : months) {
        QSqlQuery q = db.exec(QStringLiteral("SELECT CAST(pu.\"Sicil\" AS INTEGER), CAST(julianday(date(pu.\"BasTarih\")) AS INTEGER), %1 "
                                             "FROM %2 pu WHERE date(pu.\"BasTarih\") BETWEEN ? AND ? "
                                             "GROUP BY 1, 2")
                                  .arg(sums.join(QStringLiteral(", ")), Database::qualified(Location::Data, table)),
                              all);
        while (q.next()) {
            const qint64 person = q.value(0).toLongLong();
            if (seen.contains({person, q.value(1).toLongLong()}))
                continue;
            seen.insert({person, q.value(1).toLongLong()});
            std::vector<qint64> &values = out[person];
            values.resize(size_t(expressions.size()), 0);
            for (qsizetype i = 0; i < expressions.size(); ++i)
                values[size_t(i)] += q.value(int(2 + i)).toLongLong();
        }
    }
    return out;
}
