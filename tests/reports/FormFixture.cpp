#include "reports/FormFixture.h"

#include "common/Moment.h"
#include "reports/ReportGenerator.h"
#include "store/Database.h"
#include "store/SqlValue.h"
#include "support/TempHome.h"

namespace FormFixture {

QVariant at(int year, int month, int d, int hour, int minute, int second)
{
    return SqlValue::dateTime(Moment::fromDateTime(QDate(year, month, d), QTime(hour, minute, second)));
}

QVariant day(int year, int month, int d)
{
    return SqlValue::date(QDate(year, month, d));
}

void addPerson(Database &db, const Person &p)
{
    db.exec(QStringLiteral("INSERT INTO \"Personel\" (\"KAYITNO\", \"NO\", \"ISIM\", \"SOYAD\", \"SICILNO\", \"DEPARTMAN\") "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            {p.kayitNo, p.no, QString::fromUtf16(p.name), QString::fromUtf16(p.surname), QString::fromUtf16(p.sicil),
             p.department});
}

void addNamed(Database &db, const QString &table, int no, const QString &name)
{
    db.exec(QStringLiteral("INSERT INTO %1 (\"No\", \"Ad\") VALUES (?, ?)").arg(Database::qualified(Location::Data, table)),
            {no, name});
}

GeneratedReport generate(TempHome &home, const ReportRequest &request)
{
    return ReportGenerator(home.settings(), home.clock()).generate(request);
}

QStringList pageTexts(const ReportDocument &doc, int page)
{
    QStringList out;
    for (const ReportItem &item : doc.page(page).items)
        if (item.kind == ItemKind::Text)
            out << doc.string(item.ref);
    return out;
}

quint32 colourOf(const ReportDocument &doc, const QString &text, BandKind band)
{
    for (const ReportPage &page : doc.pages())
        for (const ReportItem &item : page.items)
            if (item.kind == ItemKind::Text && item.band == band && doc.string(item.ref) == text)
                return doc.style(item.style).colour;
    return 0;
}

} // namespace FormFixture
