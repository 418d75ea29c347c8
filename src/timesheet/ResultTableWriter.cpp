#include "timesheet/ResultTableWriter.h"

#include "common/VeskError.h"
#include "store/Database.h"
#include "store/TableSchemas.h"
#include "timesheet/SonucColumns.h"

#include <QStringList>

#include <type_traits>

namespace {
const QString FieldMismatch = QStringLiteral("Sonuç satırının alan sayısı tablo tanımına uymuyor.");

QString insertSql(const QString &qualifiedTable, const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted.append(quoteIdentifier(name));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(qualifiedTable, quoted.join(QStringLiteral(", ")),
             QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
}

QStringList storedFields(const TableSchema &schema)
{
    QStringList names;
    for (const FieldDef &f : schema.allFields()) {
        if (f.type != FieldType::AutoInc)
            names.append(f.name);
    }
    return names;
}

// The daily rows are stored by the columns' own list: the person, then every
// figure column. A table field the list does not name (or a name the table
// lacks) is refused here, once, instead of being left empty in every row.
QStringList dailyColumns()
{
    QStringList names = SonucColumns::identity();
    for (const SonucColumns::Column &c : SonucColumns::all())
        names.append(QString::fromLatin1(c.name));
    QStringList sortedNames = names;
    QStringList sortedFields = storedFields(TableSchemas::sonuc());
    sortedNames.sort();
    sortedFields.sort();
    if (sortedNames != sortedFields)
        throw VeskError(FieldMismatch);
    return names;
}

// Binds values in the statement's order.
class Binder
{
public:
    explicit Binder(Statement &s)
        : m_s(s)
    {
    }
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
            throw VeskError(FieldMismatch);
        }
        m_s.run();
    }

private:
    Statement &m_s;
    int m_i = 0;
};
} // namespace

ResultTableWriter::ResultTableWriter(Database &db, const QString &qualifiedDaily, const QString &qualifiedTotals)
    : m_daily(db, insertSql(qualifiedDaily, dailyColumns()))
    , m_totals(db, insertSql(qualifiedTotals, storedFields(TableSchemas::topSonuc())))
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
    b.real(r.Sicil).text(r.AdSoyad, 35).text(r.SICILNO, 12);
    SonucColumns::forEach([&b, &r](const auto &c) {
        if constexpr (std::decay_t<decltype(c)>::kind == SonucFields::Kind::Moment)
            b.dateTime(Moment::fromSeconds(c.get(r)));
        else
            b.integer(c.get(r));
    });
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
