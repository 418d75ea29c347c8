#include "reports/SummaryFixture.h"

#include "reports/ReportGenerator.h"
#include "store/Database.h"

#include <QStringList>

namespace {
void insert(Database &db, Location location, const QString &table, const QVariantMap &fields)
{
    QStringList columns, marks;
    QVariantList values;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        columns << QLatin1Char('"') + it.key() + QLatin1Char('"');
        marks << QStringLiteral("?");
        values << it.value();
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(Database::qualified(location, table), columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
            values);
}
} // namespace

QStringList cells(std::initializer_list<const char16_t *> texts)
{
    QStringList out;
    for (const char16_t *t : texts)
        out << QString::fromUtf16(t);
    return out;
}

QVariantMap fields(std::initializer_list<std::pair<const char *, QVariant>> values)
{
    QVariantMap map;
    for (const auto &[key, value] : values)
        map.insert(QString::fromLatin1(key), value);
    return map;
}

void SummaryFixture::addThreePersons()
{
    addDepartment(1, QStringLiteral("Üretim"));
    addDepartment(2, QStringLiteral("Depo"));
    addPerson(101, QStringLiteral("Çağrı"), QStringLiteral("Işık"), QStringLiteral("S-101"), 1);
    addPerson(102, QStringLiteral("Gülşen"), QStringLiteral("Öztürk"), QStringLiteral("ŞĞ102"), 2);
    addPerson(103, QStringLiteral("Ümit"), QStringLiteral("Ak"), QStringLiteral("U-103"), 1);
}

void SummaryFixture::addDepartment(int no, const QString &name)
{
    insert(home.db(), Location::Data, QStringLiteral("Departman"), {{QStringLiteral("No"), no}, {QStringLiteral("Ad"), name}});
}

void SummaryFixture::addPerson(int no, const QString &isim, const QString &soyad, const QString &sicil, int department)
{
    insert(home.db(), Location::Data, QStringLiteral("Personel"),
           {{QStringLiteral("NO"), no}, {QStringLiteral("KAYITNO"), no}, {QStringLiteral("ISIM"), isim},
            {QStringLiteral("SOYAD"), soyad}, {QStringLiteral("SICILNO"), sicil}, {QStringLiteral("DEPARTMAN"), department}});
}

QString SummaryFixture::nameOf(int no)
{
    return home.db()
        .scalar(QStringLiteral("SELECT \"ISIM\" || ' ' || \"SOYAD\" FROM \"Personel\" WHERE \"NO\" = ?"), {no})
        .toString();
}

QString SummaryFixture::sicilOf(int no)
{
    return home.db().scalar(QStringLiteral("SELECT \"SICILNO\" FROM \"Personel\" WHERE \"NO\" = ?"), {no}).toString();
}

void SummaryFixture::addDay(int no, const QString &date, const QVariantMap &fields)
{
    QVariantMap row;
    for (const char *zero : {"Cal", "Eksik", "GecKal", "ErGit", "GirisIzin", "CikisIzin", "GirisIzinTip", "CikisIzinTip",
                             "Fazla1", "Fazla2", "Fazla3", "Fazla4", "Fazla5", "GUNTIP3", "GIRDUZ", "CIKDUZ"})
        row.insert(QString::fromLatin1(zero), 0);
    row.insert(QStringLiteral("GunTip"), 50);
    row.insert(QStringLiteral("GunTip2"), 256);
    row.insert(QStringLiteral("Sicil"), no);
    row.insert(QStringLiteral("AdSoyad"), nameOf(no));
    row.insert(QStringLiteral("SICILNO"), sicilOf(no));
    row.insert(QStringLiteral("BasTarih"), QString(date + QStringLiteral(" 00:00:00")));
    row.insert(QStringLiteral("Giris"), QString(date + QStringLiteral(" 08:00:00")));
    row.insert(QStringLiteral("Cikis"), QString(date + QStringLiteral(" 17:00:00")));
    for (auto it = fields.begin(); it != fields.end(); ++it)
        row.insert(it.key(), it.value());
    insert(home.db(), Location::Data, QStringLiteral("Sonuc"), row);
}

void SummaryFixture::addTotals(int no, const QVariantMap &fields)
{
    QVariantMap row;
    for (const char *zero : {"Fz1", "Fz2", "Fz3", "Fz4", "Fz5", "Norsa", "NorGun"})
        row.insert(QString::fromLatin1(zero), 0);
    row.insert(QStringLiteral("Sicil"), no);
    row.insert(QStringLiteral("AdSoyad"), nameOf(no));
    row.insert(QStringLiteral("SICILNO"), sicilOf(no));
    for (auto it = fields.begin(); it != fields.end(); ++it)
        row.insert(it.key(), it.value());
    insert(home.db(), Location::Data, QStringLiteral("TopSonuc"), row);
}

void SummaryFixture::addLeaveType(int no, const QString &name, const QString &shortName)
{
    insert(home.db(), Location::Data, QStringLiteral("Izin"),
           {{QStringLiteral("No"), no}, {QStringLiteral("Ad"), name}, {QStringLiteral("Kisa"), shortName}});
}

void SummaryFixture::select(int no, const QString &value, const QString &field)
{
    insert(home.db(), Location::Root, QStringLiteral("PerSecRp"),
           {{QStringLiteral("KAYITNO"), no}, {QStringLiteral("NO"), no}, {QStringLiteral("ISIM"), nameOf(no)},
            {QStringLiteral("Secilen"), value}, {QStringLiteral("SecilenSaha"), field}, {QStringLiteral("SICILNO"), sicilOf(no)}});
}

GeneratedReport SummaryFixture::run(ReportRequest request)
{
    return ReportGenerator(home.settings(), home.clock()).generate(request);
}
