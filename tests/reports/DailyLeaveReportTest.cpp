#include "reports/FormFixture.h"
#include "reports/ReportTestRows.h"
#include "settings/PeriodTableNames.h"
#include "store/Database.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

using namespace FormFixture;

namespace {

// Friday 28 February 2025; five departments.
struct LeaveDay
{
    TempHome home;
    LeaveDay()
    {
        Database &db = home.db();
        const char16_t *departments[] = {u"Üretim", u"Depo", u"Bakım", u"İdari", u"Kalite"};
        for (int i = 0; i < 5; ++i)
            addNamed(db, QStringLiteral("Departman"), i + 1, QString::fromUtf16(departments[i]));
        addNamed(db, QStringLiteral("AltDepartman"), 1, QStringLiteral("Operatör"));
        db.exec(QStringLiteral("INSERT INTO \"Izin\" (\"No\", \"Ad\", \"Tip\") VALUES (1, 'Ücretsiz', 1), (2, 'Mazeret', 2), "
                               "(3, 'Rapor', 3), (4, 'Vizite', 4), (5, 'Yıllık', 5)"));
        const struct
        {
            int kayitNo, department;
            const char16_t *name;
        } persons[] = {{1, 1, u"Ali"}, {2, 1, u"Banu"}, {3, 2, u"Cem"}, {4, 3, u"Deniz"}, {5, 4, u"Ece"},
                       {6, 5, u"Fikret"}, {7, 3, u"Gül"}, {8, 2, u"Hakan"}, {9, 4, u"İpek"}};
        for (const auto &p : persons) {
            addPerson(db, {p.kayitNo, 100 + p.kayitNo, p.name, u"Er", u"", p.department});
            // İpek has no sub-department: still listed.
            db.exec(QStringLiteral("UPDATE \"Personel\" SET \"ALTDEPARTMAN\" = ? WHERE \"KAYITNO\" = ?"),
                    {p.kayitNo == 9 ? 0 : 1, p.kayitNo});
        }
        leave(1, at(2025, 2, 27, 8), at(2025, 3, 3, 8), 3, QStringLiteral("grip"));
        leave(2, at(2025, 2, 28, 8), at(2025, 2, 28, 18), 1, QStringLiteral("taşınma"));   // 10 hours
        leave(3, at(2025, 2, 28, 8), at(2025, 2, 28, 16), 4, QStringLiteral("doktor"));    // 8 hours
        leave(4, at(2025, 2, 24), at(2025, 3, 7), 5, QStringLiteral("tatil"));
        leave(5, at(2025, 3, 3), at(2025, 3, 5), 5, QStringLiteral("yakında"));
        leave(6, at(2025, 2, 28), at(2025, 3, 1), 2, QStringLiteral("düğün"));
        leave(7, at(2025, 2, 28, 9), at(2025, 2, 28, 12), 1, QStringLiteral("kısa"));      // 3 hours
        leave(8, at(2025, 2, 28, 8), at(2025, 2, 28, 18), 5, QStringLiteral("yarım"));
        leave(9, at(2025, 2, 28), at(2025, 3, 2), 4, QStringLiteral("kontrol"));
    }
    void leave(int kayitNo, const QVariant &from, const QVariant &to, int type, const QString &why,
               const QString &table = QStringLiteral("Izinler"))
    {
        home.db().exec(QStringLiteral("INSERT INTO \"main\".\"%1\" (\"KAYITNO\", \"BAS\", \"SON\", \"IZIN\", \"NEDEN\") "
                                      "VALUES (?, ?, ?, ?, ?)")
                           .arg(table),
                       {kayitNo, from, to, type, why});
    }
    GeneratedReport run()
    {
        ReportRequest r;
        r.kind = 20;
        r.from = QDate(2025, 2, 28);
        return generate(home, r);
    }
};

QStringList line(int serial, const char16_t *name, const char *from, const char *to, int total, int left, const char16_t *why,
                 const QString &unit = QStringLiteral("Operatör"))
{
    return {QString::number(serial), unit, QString::fromUtf16(name) + QStringLiteral(" Er"),
            QString::fromLatin1(from), QString::fromLatin1(to), QString::number(total), QString::number(left),
            QString::fromUtf16(why)};
}

TEST(DailyLeaveList, GroupsSerialsAndAShortLeaveAsOneDay)
{
    LeaveDay site;
    const GeneratedReport report = site.run();
    const ReportDocument &doc = *report.document;
    EXPECT_EQ(doc.title, QStringLiteral("GÜNLÜK İZİNLİ PERSONEL LİSTESİ 28.02.2025 Cuma"));
    EXPECT_EQ(bandRows(doc),
              (QList<QStringList>{
                  line(1, u"Ali", "27.02.2025 08:00", "03.03.2025 08:00", 4, 3, u"grip"),
                  line(2, u"Banu", "28.02.2025 08:00", "28.02.2025 18:00", 1, 0, u"taşınma"),
                  line(1, u"Cem", "28.02.2025 08:00", "28.02.2025 16:00", 1, 0, u"doktor"),
                  line(1, u"İpek", "28.02.2025 00:00", "02.03.2025 00:00", 2, 2, u"kontrol", QStringLiteral(" ")),
                  line(1, u"Fikret", "28.02.2025 00:00", "01.03.2025 00:00", 1, 1, u"düğün"),
                  line(1, u"Hakan", "28.02.2025 08:00", "28.02.2025 18:00", 1, 0, u"yarım"),
                  line(2, u"Deniz", "24.02.2025 00:00", "07.03.2025 00:00", 11, 7, u"tatil"),
                  line(1, u"Ece", "03.03.2025 00:00", "05.03.2025 00:00", 2, 2, u"yakında"),
              }));
    QStringList groups;
    for (const QStringList &row : bandRows(doc, BandKind::GroupHeader))
        groups << row.join(QLatin1Char('|'));
    EXPECT_EQ(groups, (QStringList{QStringLiteral("Üretim"),
                                   QStringLiteral("S.N.|BÖLÜMÜ - UNVANI|Adı Soyadı|İzin Başlama|İzin Bitiş|Toplam İzin Günü|"
                                                  "Kalan Gün|MAZERETİ"),
                                   QStringLiteral("Depo"), QStringLiteral("İdari"), QStringLiteral("Kalite"),
                                   QStringLiteral("YILLIK İZİNLER"), QStringLiteral("YILLIK İZİNE ÇIKACAKLAR")}));
}

TEST(DailyLeaveList, SummaryKeepsEveryDepartment)
{
    LeaveDay site;
    const GeneratedReport report = site.run();
    QStringList summary;
    for (const QStringList &row : bandRows(*report.document, BandKind::Summary))
        summary << row.join(QLatin1Char('|'));
    // Leaves of 10 hours or more covering the day, departments by name in
    // Turkish order; the fifth one and "Toplam" on a second block.
    EXPECT_EQ(summary, (QStringList{
                           QStringLiteral("GÜNLÜK İZİNLİ PERSONEL ÖZET TABLO"),
                           QStringLiteral("Bakım|Depo|İdari|Kalite"),
                           QStringLiteral("Yıllık İzinli :|1|1|0|0"),
                           QStringLiteral("Vizite:|0|0|1|0"),
                           QStringLiteral("Raporlu:|0|0|0|0"),
                           QStringLiteral("Gelmeyen (izinli):|0|0|0|1"),
                           QStringLiteral("Toplam İzinli Personel:|1|1|1|1"),
                           QStringLiteral("Üretim|Toplam"),
                           QStringLiteral("Yıllık İzinli :|0|2"),
                           QStringLiteral("Vizite:|0|1"),
                           QStringLiteral("Raporlu:|1|1"),
                           QStringLiteral("Gelmeyen (izinli):|1|2"),
                           QStringLiteral("Toplam İzinli Personel:|2|6"),
                       }));
}

TEST(DailyLeaveList, ReadsTheOpenPeriod)
{
    LeaveDay site;
    // An archived month whose leave table holds only Ali's leave.
    PeriodTableNames names = PeriodTableNames::forArchive(QDate(2025, 2, 1), QDate(2026, 12, 14));
    Database &db = site.home.db();
    db.exec(QStringLiteral("CREATE TABLE \"main\".\"%1\" AS SELECT * FROM \"main\".\"Izinler\" WHERE 0").arg(names.leaveRecords()));
    db.exec(QStringLiteral("CREATE TABLE \"main\".\"%1\" AS SELECT * FROM \"main\".\"Personel\"").arg(names.persons()));
    site.leave(1, at(2025, 2, 28), at(2025, 3, 1), 2, QStringLiteral("arşiv"), names.leaveRecords());
    site.home.settings().tableNames = names;
    const QList<QStringList> rows = bandRows(*site.run().document);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).at(7), QStringLiteral("arşiv"));
}

} // namespace
