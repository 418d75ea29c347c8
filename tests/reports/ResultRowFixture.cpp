#include "reports/ResultRowFixture.h"

#include "store/Database.h"

namespace ResultRowFixture {

void addDayRow(Database &db, const DayRow &r, const QString &table)
{
    const QString midnight = r.day + QStringLiteral(" 00:00:00");
    db.exec(QStringLiteral("INSERT INTO %1 (\"Sicil\", \"SICILNO\", \"AdSoyad\", \"BasTarih\", \"Giris\", \"Cikis\", "
                           "\"GunTip\", \"GunTip2\", \"Grup\", \"GIRDUZ\", \"CIKDUZ\", \"GecKal\", \"ErGit\", \"Fazla1\", "
                           "\"Fazla2\", \"Fazla3\", \"Fazla4\", \"Fazla5\", \"GirisIzin\", \"GirisIzinTip\", \"CikisIzin\", "
                           "\"CikisIzinTip\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, 0, 0, ?, ?, 0, 0)")
                .arg(Database::qualified(Location::Data, table)),
            {double(r.sicil), r.sicilNo, r.name, midnight, r.giris.isEmpty() ? midnight : r.giris,
             r.cikis.isEmpty() ? midnight : r.cikis, r.gunTip, r.gunTip2, r.grup, r.girDuz, r.cikDuz, r.gecKal, r.erGit,
             r.fazla1, r.fazla3, r.girisIzin, r.girisIzinTip});
}

void addShift(Database &db, int no, const QString &name, const QString &start)
{
    db.exec(QStringLiteral("INSERT INTO \"Mesai\" (\"No\", \"Ad\", \"BasMesai\") VALUES (?, ?, ?)"), {no, name, start});
}

void addLeaveType(Database &db, int no, const QString &name, const QString &shortName)
{
    db.exec(QStringLiteral("INSERT INTO \"Izin\" (\"No\", \"Ad\", \"Kisa\", \"Tip\") VALUES (?, ?, ?, 1)"), {no, name, shortName});
}

void addDepartment(Database &db, int no, const QString &name)
{
    db.exec(QStringLiteral("INSERT INTO \"Departman\" (\"No\", \"Ad\") VALUES (?, ?)"), {no, name});
}

void addPerson(Database &db, int no, const QString &sicilNo, const QString &name, int department)
{
    db.exec(QStringLiteral("INSERT INTO \"Personel\" (\"KAYITNO\", \"NO\", \"ISIM\", \"SOYAD\", \"SICILNO\", \"DEPARTMAN\") "
                           "VALUES (?, ?, ?, '', ?, ?)"),
            {no, double(no), name, sicilNo, department});
}

void addTotals(Database &db, int sicil, const QString &name)
{
    db.exec(QStringLiteral("INSERT INTO \"TopSonuc\" (\"Sicil\", \"AdSoyad\") VALUES (?, ?)"), {double(sicil), name});
}

} // namespace ResultRowFixture

#include "reports/engine/ReportFonts.h"
#include "support/TempHome.h"

namespace ResultRowFixture {

ReportContext contextFor(TempHome &home)
{
    ReportFonts::ensureLoaded();
    return ReportContext{home.db(), home.settings(), ReportLookups::load(home.db(), home.settings().tableNames),
                         QStringLiteral("Deneme A.Ş."), {}, QStringLiteral("04.03.2024"), QStringLiteral("05.03.2024"),
                         home.clock().now(), nullptr};
}

} // namespace ResultRowFixture

namespace ResultRowFixture {

void addWorkShift(Database &db, int no, const QString &name, const QString &start, const QString &end)
{
    db.exec(QStringLiteral("INSERT INTO \"Mesai\" (\"No\", Ad, BasMesai, BitMesai, BasYemek, BitYemek, Tatil1, HHT, "
                           "NormalFazla, Tatil1Fazla, HHT_Fazla, HRT_Fazla, DB_Fazla, \"GirTol-\", \"GirTol+\", "
                           "\"CikTol-\", \"CikTol+\", VarGunSec) VALUES (?, ?, ?, ?, "
                           "'12:00:00', '13:00:00', 6, 7, 1, 4, 2, 3, 5, 0, 0, 0, 0, 0)"),
            {no, name, start, end});
}

void addSettingsRecord(Database &db)
{
    db.exec(QStringLiteral("INSERT INTO \"Ayarlar\" (\"No\", Ad, HHT, SSKGun, BirGunSaat) "
                           "VALUES (1, 'Tanım 1', 1600, 230, '07:30:00')"));
}

void addWorker(Database &db, int no, const QString &name, int shift)
{
    db.exec(QStringLiteral("INSERT INTO \"Personel\" (KAYITNO, NO, ISIM, SOYAD, AYAR, MESAI1, SICILNO) "
                           "VALUES (?, ?, ?, 'Test', 1, ?, ?)"),
            {no, double(no), name, shift, QStringLiteral("S%1").arg(no)});
}

void addPunch(Database &db, int no, const QString &at)
{
    db.exec(QStringLiteral("INSERT INTO \"Kayitlar\" (KAYITNO, GIRIS, MESAI, ONAY, YON, DUZ, TUR) "
                           "VALUES (?, ?, 0, 0, 1, 0, 0)"),
            {double(no), at});
}

} // namespace ResultRowFixture
