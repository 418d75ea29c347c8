#include "timesheet/ResultTableWriter.h"

#include "common/VeskError.h"
#include "store/Database.h"
#include "store/TableSchemas.h"

#include <QSqlDriver>
#include <QStringList>

#include <sqlite3.h>

#include <cstdio>

namespace {
sqlite3 *rawHandle(Database &db)
{
    const QVariant handle = db.connection().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw VeskError(QStringLiteral("Sonuç tabloları yazılamıyor: veritabanı bağlantısı SQLite değil."));
    return *static_cast<sqlite3 *const *>(handle.data());
}

// "INSERT INTO t (every field but the auto-increment one) VALUES (?, …)"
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
        .arg(Database::qualified(Location::Data, table), names.join(QStringLiteral(", ")),
             marks.join(QStringLiteral(", ")));
}

// Binds values in field order.
class Binder
{
public:
    explicit Binder(sqlite3_stmt *s) : m_s(s) {}
    Binder &integer(std::int64_t v)
    {
        sqlite3_bind_int64(m_s, ++m_i, v);
        return *this;
    }
    Binder &real(double v)
    {
        sqlite3_bind_double(m_s, ++m_i, v);
        return *this;
    }
    Binder &money(Money v) { return integer(v.units()); }
    Binder &text(const QString &v, int maxLength)
    {
        const QByteArray utf8 = v.left(maxLength).toUtf8();
        sqlite3_bind_text(m_s, ++m_i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // DateTime "YYYY-MM-DD HH:MM:SS"; the empty moment is NULL.
    Binder &dateTime(Moment m)
    {
        ++m_i;
        if (m.isEmpty()) {
            sqlite3_bind_null(m_s, m_i);
            return *this;
        }
        const QDate d = m.date();
        char buffer[24];
        const int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(),
                                    d.day(), m.hour(), m.minute(), m.second());
        sqlite3_bind_text(m_s, m_i, buffer, n, SQLITE_TRANSIENT);
        return *this;
    }

    // Every field of the statement must have been given a value.
    void checkComplete() const
    {
        if (m_i != sqlite3_bind_parameter_count(m_s))
            throw VeskError(QStringLiteral("Sonuç satırının alan sayısı tablo tanımına uymuyor."));
    }

private:
    sqlite3_stmt *m_s;
    int m_i = 0;
};
} // namespace

ResultTableWriter::ResultTableWriter(Database &db, const QString &dailyTable, const QString &totalsTable)
    : m_db(rawHandle(db))
{
    m_daily = prepare(insertSql(dailyTable, TableSchemas::sonuc()));
    try {
        m_totals = prepare(insertSql(totalsTable, TableSchemas::topSonuc()));
    } catch (...) {
        sqlite3_finalize(m_daily);
        throw;
    }
}

ResultTableWriter::~ResultTableWriter()
{
    sqlite3_finalize(m_daily);
    sqlite3_finalize(m_totals);
}

void ResultTableWriter::recreate(Database &db, const QString &dailyTable, const QString &totalsTable)
{
    db.deleteTable(Location::Data, totalsTable);
    db.deleteTable(Location::Data, dailyTable);
    db.createTable(Location::Data, totalsTable, TableSchemas::topSonuc());
    db.createTable(Location::Data, dailyTable, TableSchemas::sonuc());
}

sqlite3_stmt *ResultTableWriter::prepare(const QString &sql)
{
    sqlite3_stmt *statement = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &statement, nullptr) != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(statement);
        throw VeskError(message);
    }
    return statement;
}

void ResultTableWriter::step(sqlite3_stmt *statement)
{
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc != SQLITE_DONE)
        throw VeskError(QString::fromUtf8(sqlite3_errmsg(m_db)));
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
    b.checkComplete();
    step(m_daily);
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
    b.checkComplete();
    step(m_totals);
    ++m_totalRows;
}
