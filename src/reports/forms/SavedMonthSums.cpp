#include "reports/forms/SavedMonthSums.h"

#include "store/Database.h"
#include "store/SqlValue.h"

#include <QSet>
#include <QSqlQuery>

#include <algorithm>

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

SavedMonthSums::Days SavedMonthSums::readDays(Database &db, const QDate &from, const QDate &to,
                                              const QStringList &expressions, const QVariantList &bindings)
{
    QStringList sums;
    for (const QString &e : expressions)
        sums << QStringLiteral("sum(%1)").arg(e);
    QVariantList all = bindings;
    all << SqlValue::date(from) << SqlValue::date(to);

    Days out;
    QSet<QPair<qint64, QString>> seen; // person, day
    QStringList months = tables(db, from, to);
    std::reverse(months.begin(), months.end());
    for (const QString &table : months) {
        const int ym = table.mid(2, 6).toInt();
        QSqlQuery q = db.exec(QStringLiteral("SELECT CAST(pu.\"Sicil\" AS INTEGER), date(pu.\"BasTarih\"), %1 "
                                             "FROM %2 pu WHERE date(pu.\"BasTarih\") BETWEEN ? AND ? GROUP BY 1, 2")
                                  .arg(sums.join(QStringLiteral(", ")), Database::qualified(Location::Data, table)),
                              all);
        while (q.next()) {
            const qint64 person = q.value(0).toLongLong();
            const QString day = q.value(1).toString();
            // A table holds each person-day once (grouped), so only older
            // tables can repeat it.
            if (seen.contains({person, day}))
                continue;
            seen.insert({person, day});
            Day d{SqlValue::toDate(day), ym, std::vector<qint64>(size_t(expressions.size()), 0)};
            for (qsizetype i = 0; i < expressions.size(); ++i)
                d.values[size_t(i)] = q.value(int(2 + i)).toLongLong();
            out[person].append(std::move(d));
        }
    }
    return out;
}

SavedMonthSums::Sums SavedMonthSums::read(Database &db, const QDate &from, const QDate &to,
                                          const QStringList &expressions, const QVariantList &bindings)
{
    Sums out;
    const Days days = readDays(db, from, to, expressions, bindings);
    for (auto it = days.begin(); it != days.end(); ++it) {
        std::vector<qint64> &sum = out[it.key()];
        sum.assign(size_t(expressions.size()), 0);
        for (const Day &d : it.value())
            for (size_t i = 0; i < d.values.size(); ++i)
                sum[i] += d.values[i];
    }
    return out;
}
