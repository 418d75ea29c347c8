#include "reports/FormFixture.h"
#include "reports/ReportTestRows.h"
#include "reports/engine/SpreadsheetMirror.h"
#include "store/Database.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

using namespace FormFixture;

namespace {

const QString S = QStringLiteral(" "); // an empty cell prints one blank

// Three persons' punches around the weekend of 1-2 March 2025 (Saturday,
// Sunday), two doors.
struct PunchSite
{
    TempHome home;
    PunchSite()
    {
        Database &db = home.db();
        addNamed(db, QStringLiteral("Departman"), 1, QStringLiteral("Üretim"));
        addNamed(db, QStringLiteral("Departman"), 2, QStringLiteral("Depo"));
        addPerson(db, {1, 101, u"Ali", u"Kaya", u"S1", 1});
        addPerson(db, {2, 102, u"Ayşe", u"Demir", u"S2", 2});
        addPerson(db, {3, 103, u"Çetin", u"Öz", u"S3", 1});
        addPerson(db, {4, 104, u"Işıl", u"Su", u"S4", 2}); // no punch in range
        const QString devices = Database::qualified(Location::Root, QStringLiteral("cihaz"));
        db.exec(QStringLiteral("INSERT INTO %1 (\"NO\", \"ISIM\") VALUES (1, 'Ana Kapı'), (2, 'Arka Kapı')").arg(devices));
        // Ali: a day pair, a hand-edited pair over midnight, a lone last punch.
        punch(1, at(2025, 3, 1, 8, 0), 1);
        punch(1, at(2025, 3, 1, 17, 30), 2);
        punch(1, at(2025, 3, 1, 22, 0), 1, 10);
        punch(1, at(2025, 3, 2, 6, 0), 2);
        punch(1, at(2025, 3, 2, 22, 0), 1);
        // Ayşe: an in before S, so her first punch in range is an out; the
        // last one is inside the end minute.
        punch(2, at(2025, 2, 28, 22, 0), 1);
        punch(2, at(2025, 3, 1, 6, 0), 2);
        punch(2, at(2025, 3, 1, 8, 0), 1);
        punch(2, at(2025, 3, 1, 16, 0), 2);
        punch(2, at(2025, 3, 2, 23, 59, 30), 1);
        // Çetin: out at midnight exactly.
        punch(3, at(2025, 3, 1, 16, 0), 1);
        punch(3, at(2025, 3, 2, 0, 0), 2);
        punch(4, at(2025, 3, 5, 8, 0), 1);
    }
    void punch(int kayitNo, const QVariant &when, int door, int duz = 0)
    {
        home.db().exec(QStringLiteral("INSERT INTO \"Kayitlar\" (\"KAYITNO\", \"GIRIS\", \"YON\", \"DUZ\") VALUES (?, ?, ?, ?)"),
                       {kayitNo, when, door, duz});
    }
    GeneratedReport run(bool entries = true, bool exits = true, bool filter = false)
    {
        ReportRequest r;
        r.kind = 14;
        r.from = QDate(2025, 3, 1);
        r.to = QDate(2025, 3, 2);
        r.fromTime = QTime(0, 0);
        r.toTime = QTime(23, 59);
        r.entries = entries;
        r.exits = exits;
        r.filter = filter;
        return generate(home, r);
    }
};

QString mirrorCell(const ReportDocument &doc, int row, int column)
{
    for (const SpreadsheetMirror::Cell &c : doc.mirror()->cells())
        if (c.row == row && c.column == column)
            return c.text;
    return QStringLiteral("<none>");
}

TEST(EntryExitList, PairsWithDurationsOverMidnightAndTheEditMark)
{
    PunchSite site;
    const GeneratedReport report = site.run();
    const QList<QStringList> rows = bandRows(*report.document);
    const QList<QStringList> expected = {
        {QStringLiteral("S1"), QStringLiteral("Ali Kaya"), QStringLiteral("Üretim"), QStringLiteral("01.03.2025 08:00 Ctsi"),
         QStringLiteral("Ana Kapı"), QStringLiteral("01.03.2025 17:30:00 Ctsi"), QStringLiteral("Arka Kapı"), QStringLiteral("09:30")},
        {S, S, QStringLiteral("Üretim"), QStringLiteral("* 01.03.2025 22:00 Ctsi"), QStringLiteral("Ana Kapı"),
         QStringLiteral("02.03.2025 06:00:00 Pazr"), QStringLiteral("Arka Kapı"), QStringLiteral("08:00")},
        {S, S, QStringLiteral("Üretim"), QStringLiteral("02.03.2025 22:00 Pazr"), QStringLiteral("Ana Kapı"), S, S, S},
        {QStringLiteral("S2"), QStringLiteral("Ayşe Demir"), QStringLiteral("Depo"), QStringLiteral("01.03.2025 08:00 Ctsi"),
         QStringLiteral("Ana Kapı"), QStringLiteral("01.03.2025 16:00:00 Ctsi"), QStringLiteral("Arka Kapı"), QStringLiteral("08:00")},
        {S, S, QStringLiteral("Depo"), QStringLiteral("02.03.2025 23:59 Pazr"), QStringLiteral("Ana Kapı"), S, S, S},
        {QStringLiteral("S3"), QStringLiteral("Çetin Öz"), QStringLiteral("Üretim"), QStringLiteral("01.03.2025 16:00 Ctsi"),
         QStringLiteral("Ana Kapı"), QStringLiteral("02.03.2025 Pazr"), QStringLiteral("Arka Kapı"), QStringLiteral("08:00")},
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(bandRows(*report.document, BandKind::ColumnHeader).value(0),
              (QStringList{QStringLiteral("Sicil"), QStringLiteral("Personel"), QStringLiteral("Departman"), QStringLiteral("Giriş"),
                           QStringLiteral("Kapı"), QStringLiteral("Çıkış"), QStringLiteral("Kapı"), QStringLiteral("Süre")}));
    EXPECT_EQ(bandRows(*report.document, BandKind::Summary).value(0),
              (QStringList{QStringLiteral("Genel Toplam:"), QStringLiteral("3")}));
    EXPECT_TRUE(pageTexts(*report.document, 0).contains(QStringLiteral("* : Kullanıcı tarafından eklenmiş veya düzeltilmiş kayıt")));
    EXPECT_TRUE(pageTexts(*report.document, 0).contains(QStringLiteral("02.03.2025 23:59")));

    // The spreadsheet copy: heads, then one row per line, then the count.
    const ReportDocument &doc = *report.document;
    ASSERT_NE(doc.mirror(), nullptr);
    EXPECT_EQ(mirrorCell(doc, 1, 4), QStringLiteral("İMZA LİSTESİ"));
    EXPECT_EQ(mirrorCell(doc, 2, 2), QStringLiteral("01.03.2025 00:00"));
    EXPECT_EQ(mirrorCell(doc, 5, 3), QStringLiteral("Departman"));
    EXPECT_EQ(mirrorCell(doc, 5, 10), QStringLiteral("Süre"));
    const QStringList firstLine = {QStringLiteral("S1"), QStringLiteral("Ali Kaya"), QStringLiteral("Üretim"),
                                   QStringLiteral("01.03.2025"), QStringLiteral("08:00:00"), QStringLiteral("Ana Kapı"),
                                   QStringLiteral("01.03.2025"), QStringLiteral("17:30:00"), QStringLiteral("Arka Kapı"),
                                   QStringLiteral("09:30")};
    for (int c = 1; c <= 10; ++c)
        EXPECT_EQ(mirrorCell(doc, 6, c), firstLine.at(c - 1)) << "column " << c;
    EXPECT_EQ(mirrorCell(doc, 7, 1), QString());
    EXPECT_EQ(mirrorCell(doc, 11, 8), QStringLiteral("00:00:00"));
    EXPECT_EQ(mirrorCell(doc, 12, 9), QStringLiteral("Genel Toplam:"));
    EXPECT_EQ(mirrorCell(doc, 12, 10), QStringLiteral("3"));
}

TEST(EntryExitList, OneDirectionKeepsItsParity)
{
    PunchSite site;
    const GeneratedReport outs = site.run(false, true);
    const QList<QStringList> rows = bandRows(*outs.document);
    // Outs are the even positions: Ali 17:30 and 06:00, Ayşe 06:00 and 16:00,
    // Çetin midnight.
    QStringList times;
    for (const QStringList &row : rows)
        times << row.value(3);
    EXPECT_EQ(times, (QStringList{QStringLiteral("01.03.2025 17:30 Ctsi"), QStringLiteral("02.03.2025 06:00 Pazr"),
                                  QStringLiteral("01.03.2025 06:00 Ctsi"), QStringLiteral("01.03.2025 16:00 Ctsi"),
                                  QStringLiteral("02.03.2025 00:00 Pazr")}));
    EXPECT_EQ(bandRows(*outs.document, BandKind::ColumnHeader).value(0),
              (QStringList{QStringLiteral("Sicil"), QStringLiteral("Personel"), QStringLiteral("Departman"), QStringLiteral("Çıkış"),
                           QStringLiteral("Kapı")}));

    const GeneratedReport ins = site.run(true, false);
    EXPECT_EQ(bandRows(*ins.document).size(), 6); // Ali 3, Ayşe 2, Çetin 1
    EXPECT_EQ(bandRows(*ins.document).value(3).value(3), QStringLiteral("01.03.2025 08:00 Ctsi"));
}

TEST(EntryExitList, FilterGroupsBySelectionWithCounts)
{
    PunchSite site;
    const QString table = Database::qualified(Location::Root, QStringLiteral("PerSec"));
    site.home.db().exec(QStringLiteral("INSERT INTO %1 (\"KAYITNO\", \"NO\", \"Secilen\", \"SecilenSaha\") VALUES "
                                       "(3, 103, 'Vardiya B', 'Vardiya'), (1, 101, 'Vardiya A', 'Vardiya'), "
                                       "(2, 102, 'Vardiya A', 'Vardiya'), (4, 104, 'Vardiya A', 'Vardiya')")
                            .arg(table));
    const GeneratedReport report = site.run(true, true, true);
    const QList<QStringList> rows = bandRows(*report.document);
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows.at(0).at(0), QStringLiteral("S3")); // selection order
    EXPECT_EQ(rows.at(0).at(2), QStringLiteral("Vardiya B"));
    EXPECT_EQ(bandRows(*report.document, BandKind::GroupFooter),
              (QList<QStringList>{{QStringLiteral("Personel Sayısı :"), QStringLiteral("1")},
                                  {QStringLiteral("Personel Sayısı :"), QStringLiteral("2")}}));
    EXPECT_EQ(bandRows(*report.document, BandKind::ColumnHeader).value(0).value(2), QStringLiteral("Vardiya"));
    EXPECT_EQ(mirrorCell(*report.document, 7, 9), QStringLiteral("Personel Sayısı :"));
    EXPECT_EQ(mirrorCell(*report.document, 7, 10), QStringLiteral("1"));
}

// Leave records of 1–10 March 2025, two types, each on its own page.
TEST(LeaveRecords, OverlappingLeavesPageByTypeTheEndMinuteIncluded)
{
    TempHome home;
    Database &db = home.db();
    addPerson(db, {1, 101, u"Ali", u"Kaya", u"S1", 1});
    addPerson(db, {2, 102, u"Ayşe", u"Demir", u"S2", 2});
    db.exec(QStringLiteral("INSERT INTO \"Izin\" (\"No\", \"Ad\", \"Tip\") VALUES (1, 'Yıllık İzin', 5), (3, 'Rapor', 3), (4, 'Vizite', 4)"));
    const auto leave = [&](int kayitNo, const QVariant &from, const QVariant &to, int type, const QString &why) {
        db.exec(QStringLiteral("INSERT INTO \"Izinler\" (\"KAYITNO\", \"BAS\", \"SON\", \"IZIN\", \"NEDEN\") VALUES (?, ?, ?, ?, ?)"),
                {kayitNo, from, to, type, why});
    };
    leave(1, at(2025, 2, 26, 8), at(2025, 3, 5, 17), 1, QStringLiteral("Tatil"));
    leave(2, at(2025, 3, 2), at(2025, 3, 2, 23, 59), 3, QStringLiteral("Grip"));
    leave(2, at(2025, 2, 20), at(2025, 2, 28, 23, 59), 1, QStringLiteral("bitmiş"));   // ends before S
    leave(2, at(2025, 3, 10, 17, 30, 30), at(2025, 3, 11, 17), 1, QStringLiteral("son dakika"));
    leave(1, at(2025, 3, 4), at(2025, 3, 4, 12), 4, QStringLiteral("seçilmedi"));

    ReportRequest r;
    r.kind = 16;
    r.from = QDate(2025, 3, 1);
    r.to = QDate(2025, 3, 10);
    r.toTime = QTime(17, 30);
    r.leaveTypes = {1, 3};
    const GeneratedReport report = generate(home, r);
    const ReportDocument &doc = *report.document;
    EXPECT_EQ(bandRows(doc),
              (QList<QStringList>{{QStringLiteral("S1"), QStringLiteral("Ali  Kaya"), QStringLiteral("26.02.2025 08:00"),
                                   QStringLiteral("05.03.2025 17:00"), QStringLiteral("Tatil")},
                                  {QStringLiteral("S2"), QStringLiteral("Ayşe  Demir"), QStringLiteral("10.03.2025 17:30"),
                                   QStringLiteral("11.03.2025 17:00"), QStringLiteral("son dakika")},
                                  {QStringLiteral("S2"), QStringLiteral("Ayşe  Demir"), QStringLiteral("02.03.2025 00:00"),
                                   QStringLiteral("02.03.2025 23:59"), QStringLiteral("Grip")}}));
    ASSERT_EQ(doc.pageCount(), 2);
    const QStringList first = pageTexts(doc, 0);
    const QStringList second = pageTexts(doc, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("Yıllık İzin")));
    EXPECT_FALSE(first.contains(QStringLiteral("Grip")));
    EXPECT_TRUE(second.contains(QStringLiteral("Rapor")));
    EXPECT_TRUE(second.contains(QStringLiteral("İzin No")));
    EXPECT_TRUE(second.contains(QStringLiteral("10.03.2025 17:30")));
    EXPECT_EQ(doc.title, QStringLiteral("İZİN RAPORU"));
}

} // namespace
