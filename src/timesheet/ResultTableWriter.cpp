#include "timesheet/ResultTableWriter.h"

#include "common/VeskError.h"
#include "store/Database.h"
#include "store/TableSchemas.h"

#include <QStringList>

namespace {
// "INSERT INTO t (every field but the auto-increment one) VALUES (?, …)"
QString insertSql(const QString &qualifiedTable, const TableSchema &schema)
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
        .arg(qualifiedTable, names.join(QStringLiteral(", ")),
             marks.join(QStringLiteral(", ")));
}

// Binds values in field order.
class Binder
{
public:
    explicit Binder(Statement &s) : m_s(s) {}
    Binder &integer(std::int64_t v)
    {
        m_s.bindInt(m_i++, v);
        return *this;
    }
    Binder &real(double v)
    {
        m_s.bindDouble(m_i++, v);
        return *this;
    }
    Binder &money(Money v) { return integer(v.units()); }
    Binder &text(const QString &v, int maxLength)
    {
        m_s.bindText(m_i++, v.left(maxLength));
        return *this;
    }
    Binder &dateTime(Moment m)
    {
        m_s.bindDateTime(m_i++, m);
        return *this;
    }
    // Every field of the statement must have been given a value.
    void run()
    {
        if (m_i != m_s.parameterCount()) {
            m_s.reset();
            throw VeskError(QStringLiteral("Sonuç satırının alan sayısı tablo tanımına uymuyor."));
        }
        m_s.run();
    }

private:
    Statement &m_s;
    int m_i = 0;
};
} // namespace

ResultTableWriter::ResultTableWriter(Database &db, const QString &qualifiedDaily, const QString &qualifiedTotals)
    : m_daily(db, insertSql(qualifiedDaily, TableSchemas::sonuc()))
    , m_totals(db, insertSql(qualifiedTotals, TableSchemas::topSonuc()))
{
}

void ResultTableWriter::recreate(Database &db, const QString &dailyTable, const QString &totalsTable)
{
    db.deleteTable(Location::Data, totalsTable);
    db.deleteTable(Location::Data, dailyTable);
    db.createTable(Location::Data, totalsTable, TableSchemas::topSonuc());
    db.createTable(Location::Data, dailyTable, TableSchemas::sonuc());
}

void ResultTableWriter::appendSonuc(const SonucRow &r)
{
    Binder b(m_daily);
    b.real(r.Sicil).text(r.AdSoyad, 35).dateTime(r.Giris).dateTime(r.Cikis).dateTime(r.BasTarih);
    b.integer(r.Cal).integer(r.Normal).integer(r.Yemek).integer(r.Eksik).integer(r.Gun).integer(r.GunTip);
    b.integer(r.Bos).integer(r.Fazla[0]).integer(r.Fazla[1]).integer(r.Fazla[2]).integer(r.Fazla[3]);
    b.integer(r.Grup).integer(r.Girdi).integer(r.GunTip2).integer(r.HHTSaat).integer(r.HHTGun).integer(r.HRTSaat);
    b.integer(r.HRTGun).integer(r.Tatil1Gun).integer(r.GirisIzin).integer(r.GirisIzinTip).integer(r.CikisIzin);
    b.integer(r.CikisIzinTip).integer(r.SSK).integer(r.IzinGun).integer(r.DevGun).integer(r.Prim).integer(r.ErGit);
    b.integer(r.GecKal).integer(r.Denklestir).integer(r.DenkIzinSaat);
    b.money(r.NormalUcr).money(r.FazlaUcr[0]).money(r.FazlaUcr[1]).money(r.FazlaUcr[2]).money(r.FazlaUcr[3]);
    b.money(r.IzinUcr).money(r.PrimUcr).money(r.Kazanc).integer(r.KazancNo).integer(r.Kesinti).integer(r.KesintiNo);
    b.text(r.SICILNO, 12).integer(r.Fazla[4]).money(r.FazlaUcr[4]).integer(r.GIRDUZ).integer(r.CIKDUZ);
    b.integer(r.YARIMSSK).integer(r.GUNTIP3);
    b.run();
    ++m_dailyRows;
}

void ResultTableWriter::appendTopSonuc(const TopSonucRow &r)
{
    Binder b(m_totals);
    b.real(r.Sicil).text(r.AdSoyad, 35).integer(r.Norsa).integer(r.Bos);
    b.integer(r.Fz[0]).integer(r.Fz[1]).integer(r.Fz[2]).integer(r.Fz[3]);
    b.integer(r.Eksa).integer(r.Calsa).integer(r.Ymksa).integer(r.NorGun).integer(r.HHTGun).integer(r.HHTSaat);
    b.integer(r.HRTGun).integer(r.HRTSaat).integer(r.DevGun).integer(r.Tatil1Gun).integer(r.SSK);
    b.integer(r.IzGunUcretli).integer(r.IzGunUcretsiz).integer(r.IzGunYillik).integer(r.IzGunVizite);
    b.integer(r.IzGunRapor).integer(r.IzSaatUcretli).integer(r.IzSaatUcretsiz).integer(r.IzSaatYillik);
    b.integer(r.IzSaatVizite).integer(r.IzSaatRapor).integer(r.GirisIzin).integer(r.CikisIzin).integer(r.IzinGun);
    b.integer(r.Prim).integer(r.ErGit).integer(r.GecKal).integer(r.Denklestir).integer(r.DenkIzinSaat);
    b.money(r.NormalUcr).money(r.FazlaUcr[0]).money(r.FazlaUcr[1]).money(r.FazlaUcr[2]).money(r.FazlaUcr[3]);
    b.money(r.PrimUcr).money(r.IzinUcr).money(r.OdenecekUcr).money(r.Kazanc).money(r.Kesinti);
    b.text(r.SICILNO, 12).integer(r.Fz[4]).money(r.FazlaUcr[4]).integer(r.YARIMSSK);
    b.run();
    ++m_totalRows;
}
