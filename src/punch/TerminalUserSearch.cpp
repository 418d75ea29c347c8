#include "punch/TerminalUserSearch.h"

#include "common/TurkishLocale.h"
#include "store/Database.h"

namespace {
// The columns behind orderNames(), a fixed list: nothing typed reaches the SQL.
const QStringList kOrderColumns = [] {
    QStringList columns{QStringLiteral("p.\"NO\""), QStringLiteral("AD1"), QStringLiteral("SOY1"),
                        QStringLiteral("p.\"ID\""), QStringLiteral("p.\"AKTIF\"")};
    for (int n = 1; n <= 10; ++n)
        columns.append(QStringLiteral("p.\"P%1VAR\"").arg(n));
    return columns;
}();
} // namespace

QStringList TerminalUserSearch::orderNames()
{
    QStringList names{QStringLiteral("No"), QStringLiteral("Adı"), QStringLiteral("Soyadı"), QStringLiteral("Kart ID"),
                      QStringLiteral("Aktif"), QStringLiteral("1  .Parmakizi")};
    for (int n = 2; n <= 9; ++n)
        names.append(QStringLiteral("%1  .Parmakizi").arg(n));
    names.append(QStringLiteral("10.Parmakizi"));
    return names;
}

QList<TerminalUserSearch::Row> TerminalUserSearch::find(Database &db, const QString &text, int order)
{
    QString fingers;
    for (int n = 1; n <= 10; ++n)
        fingers += QStringLiteral(", p.\"P%1VAR\"").arg(n);
    QString sql = QStringLiteral("SELECT p.\"NO\", TRUPPER(coalesce(p.\"ISIM\", '')) AS AD1, "
                                 "TRUPPER(coalesce(p.\"SOYAD\", '')) AS SOY1, p.\"ID\", p.\"AKTIF\"")
        + fingers + QStringLiteral(" FROM ") + Database::qualified(Location::Data, QStringLiteral("Personel"))
        + QStringLiteral(" p WHERE instr(coalesce(CAST(CAST(p.\"NO\" AS INTEGER) AS TEXT), '') || ' ' || "
                         "TRUPPER(coalesce(p.\"ISIM\", '')) || ' ' || TRUPPER(coalesce(p.\"SOYAD\", '')), ?) > 0");
    if (order >= 0 && order < kOrderColumns.size())
        sql += QStringLiteral(" ORDER BY ") + kOrderColumns[order] + QStringLiteral(", p.\"KAYITNO\"");
    else
        sql += QStringLiteral(" ORDER BY p.\"KAYITNO\"");
    QSqlQuery q = db.exec(sql, {TurkishLocale::toUpper(text)});
    QList<Row> rows;
    while (q.next()) {
        Row r;
        r.no = q.value(0).toLongLong();
        r.ad1 = q.value(1).toString();
        r.soy1 = q.value(2).toString();
        r.card = qint64(q.value(3).toDouble());
        r.aktif = q.value(4).toInt();
        for (int n = 0; n < 10; ++n)
            r.fingers.append(q.value(5 + n).toInt() == 1);
        rows.append(r);
    }
    return rows;
}
