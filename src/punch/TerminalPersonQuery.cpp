#include "punch/TerminalPersonQuery.h"

#include "store/Database.h"

#include <QSqlRecord>

QList<TerminalPerson> TerminalPersonQuery::select(const QString &where, const QVariantList &bindings)
{
    QSqlQuery q = m_db.exec(QStringLiteral("SELECT * FROM ") + Database::qualified(Location::Data, QStringLiteral("Personel"))
                                + where + QStringLiteral(" ORDER BY \"NO\""),
                            bindings);
    QList<TerminalPerson> out;
    while (q.next()) {
        const QSqlRecord r = q.record();
        TerminalPerson p;
        p.no = r.value(QStringLiteral("NO")).toLongLong();
        p.isim = r.value(QStringLiteral("ISIM")).toString();
        p.soyad = r.value(QStringLiteral("SOYAD")).toString();
        p.card = qint64(r.value(QStringLiteral("ID")).toDouble());
        p.kisaad = r.value(QStringLiteral("KISAAD")).toString();
        p.sifre = r.value(QStringLiteral("SIFRE")).toString();
        p.aktif = r.value(QStringLiteral("AKTIF")).toInt() == 1;
        for (int n = 1; n <= 10; ++n) {
            p.hasFinger[n - 1] = r.value(QStringLiteral("P%1VAR").arg(n)).toInt() == 1;
            p.finger[n - 1] = r.value(QStringLiteral("PARMAKID%1").arg(n)).toString();
        }
        out.append(p);
    }
    return out;
}

QList<TerminalPerson> TerminalPersonQuery::all()
{
    return select(QString(), {});
}

std::optional<TerminalPerson> TerminalPersonQuery::byNumber(qint64 no)
{
    const QList<TerminalPerson> found = select(QStringLiteral(" WHERE \"NO\" = ?"), {no});
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

QList<LeaveCard> TerminalPersonQuery::leaveCards()
{
    QSqlQuery q = m_db.exec(QStringLiteral("SELECT \"No\", \"Ad\", \"IDD\", \"CihazKartNo\", \"KISAAD\" FROM ")
                            + Database::qualified(Location::Data, QStringLiteral("Izin"))
                            + QStringLiteral(" WHERE \"IDD\" > 0 ORDER BY \"CihazKartNo\""));
    QList<LeaveCard> out;
    while (q.next()) {
        LeaveCard c;
        c.no = q.value(0).toInt();
        c.ad = q.value(1).toString();
        c.idd = qint64(q.value(2).toDouble());
        c.cihazKartNo = qint64(q.value(3).toDouble());
        c.kisaad = q.value(4).toString();
        out.append(c);
    }
    return out;
}
