#include "DefinitionsTestData.h"

#include "common/Progress.h"
#include "common/VeskError.h"
#include "definitions/BulkRun.h"
#include "definitions/BulkSummary.h"
#include "store/SqlValue.h"

#include <gtest/gtest.h>

using namespace DefinitionsTestData;

namespace {

class BulkRunTest : public ::testing::Test
{
protected:
    BulkRun::Outcome run(const BulkRequest &r)
    {
        Progress progress;
        BulkRun::Outcome o = BulkRun(home.db(), home.settings().tableNames).run(r, &progress);
        EXPECT_EQ(progress.percent(), 100);
        return o;
    }
    int punches(qint64 key)
    {
        return count(home, QStringLiteral("SELECT count(*) FROM \"Kayitlar\" WHERE \"KAYITNO\" = ? AND \"DUZ\" = 10"),
                     {double(key)});
    }

    TempHome home;
};

BulkRequest punchWeek(BulkPersonChoice who)
{
    BulkRequest r;
    r.operation = BulkOperation::Punches;
    r.persons = who;
    r.punchFrom = QDate(2024, 3, 4);
    r.punchTo = QDate(2024, 3, 10);
    r.shift = 1;
    return r;
}

} // namespace

TEST_F(BulkRunTest, PunchesGoToEveryPersonAndADuplicateSkipsThatPersonWhole)
{
    addShift(home, 1, QStringLiteral("08:00"), QStringLiteral("17:00"));
    const qint64 a = addPerson(home, 1);
    const qint64 b = addPerson(home, 2);
    const qint64 c = addPerson(home, 3);
    // b already has Wednesday's exit: its pair would be broken in half.
    home.db().exec(QStringLiteral("INSERT INTO \"Kayitlar\" (\"KAYITNO\", \"GIRIS\", \"DUZ\") VALUES (?, "
                                  "'2024-03-06 17:00:00', 0)"),
                   {double(b)});

    const BulkRun::Outcome o = run(punchWeek(BulkPersonChoice::All));
    EXPECT_EQ(o.persons, 2);
    EXPECT_EQ(o.skipped, 1);
    EXPECT_EQ(o.firstError, QStringLiteral("2 Ali Veli: aynı kayıt zaten var"));
    EXPECT_EQ(o.rows, 20);
    EXPECT_EQ(punches(a), 10);
    EXPECT_EQ(punches(b), 0);
    EXPECT_EQ(punches(c), 10);
    EXPECT_EQ(count(home, QStringLiteral("SELECT count(*) FROM \"Kayitlar\" WHERE \"KAYITNO\" = ?"), {double(b)}), 1);
    EXPECT_EQ(count(home, QStringLiteral("SELECT count(*) FROM \"Kayitlar\" WHERE \"KAYITNO\" = ? AND "
                                         "\"GIRIS\" = '2024-03-04 08:00:00'"),
                    {double(a)}),
              1);
}

TEST_F(BulkRunTest, SelectedPersonsOnlyAndInTheirOrder)
{
    addPerson(home, 1);
    const qint64 b = addPerson(home, 2);
    const qint64 c = addPerson(home, 3);
    select(home, c);
    select(home, b);
    select(home, 999); // a person deleted since
    int leaveType = 4;
    home.db().exec(QStringLiteral("INSERT INTO \"Izin\" (\"No\", \"Ad\") VALUES (?, 'Yıllık')"), {leaveType});

    BulkRequest r;
    r.operation = BulkOperation::Leave;
    r.persons = BulkPersonChoice::Selected;
    r.leaveStart = Moment::fromDateTime(QDate(2024, 3, 4), QTime(8, 0));
    r.leaveEnd = Moment::fromDateTime(QDate(2024, 3, 8), QTime(18, 0));
    r.leaveType = leaveType;
    const BulkRun::Outcome o = run(r);
    EXPECT_EQ(o.persons, 2);
    EXPECT_EQ(o.skipped, 0);
    QSqlQuery q = home.db().exec(QStringLiteral("SELECT \"KAYITNO\", \"BAS\", \"SON\", \"IZIN\" FROM \"Izinler\" ORDER BY rowid"));
    QList<qint64> keys;
    while (q.next()) {
        keys.append(q.value(0).toLongLong());
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("2024-03-04 08:00:00"));
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("2024-03-08 18:00:00"));
        EXPECT_EQ(q.value(3).toInt(), leaveType);
    }
    EXPECT_EQ(keys, (QList<qint64>{c, b}));
    // The same leave again is a duplicate for everybody: nothing changes.
    const BulkRun::Outcome again = run(r);
    EXPECT_EQ(again.persons, 0);
    EXPECT_EQ(again.skipped, 2);
    EXPECT_EQ(count(home, QStringLiteral("SELECT count(*) FROM \"Izinler\"")), 2);
}

TEST_F(BulkRunTest, ALeaveThatDoesNotEndAfterItsStartIsRefused)
{
    addPerson(home, 1);
    BulkRequest r;
    r.operation = BulkOperation::Leave;
    r.persons = BulkPersonChoice::All;
    r.leaveType = 1;
    r.leaveStart = Moment::fromDateTime(QDate(2024, 3, 4), QTime(8, 0));
    r.leaveEnd = r.leaveStart;
    EXPECT_FALSE(r.error().isEmpty());
    EXPECT_THROW(BulkRun(home.db(), home.settings().tableNames).run(r), VeskError);
    EXPECT_EQ(count(home, QStringLiteral("SELECT count(*) FROM \"Izinler\"")), 0);
}

TEST_F(BulkRunTest, WagesByRateAndNewWageAndExtraPayments)
{
    const qint64 a = addPerson(home, 1);
    home.db().exec(QStringLiteral("UPDATE \"Personel\" SET \"Aylik\" = ? WHERE \"KAYITNO\" = ?"),
                   {SqlValue::money(Money::fromDouble(1000)), a});
    BulkRequest r;
    r.operation = BulkOperation::WageAdjustment;
    r.persons = BulkPersonChoice::All;
    r.rate = Money::fromDouble(10);
    run(r);
    auto wage = [&] {
        return SqlValue::toMoney(home.db().scalar(QStringLiteral("SELECT \"Aylik\" FROM \"Personel\" WHERE \"KAYITNO\" = ?"), {a}));
    };
    EXPECT_EQ(wage(), Money::fromDouble(1100));
    r.byRate = false;
    r.newWage = Money::fromDouble(1234.5);
    run(r);
    EXPECT_EQ(wage(), Money::fromDouble(1234.5));

    BulkRequest p;
    p.operation = BulkOperation::ExtraPayment;
    p.persons = BulkPersonChoice::All;
    p.paymentDate = QDate(2024, 3, 15);
    p.paymentKind = 20;
    p.amount = Money::fromDouble(250.75);
    p.description = QStringLiteral("Mart avansı");
    run(p);
    QSqlQuery q = home.db().exec(QStringLiteral("SELECT \"KAYITNO\", \"TARIH\", \"TUR\", \"TUTAR\", \"ACIKLAMA\" FROM \"Ekucret\""));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toLongLong(), a);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("2024-03-15"));
    EXPECT_EQ(q.value(2).toInt(), 20);
    EXPECT_EQ(SqlValue::toMoney(q.value(3)), Money::fromDouble(250.75));
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("Mart avansı"));
}

TEST(BulkSummaryTest, TextsOfTheSummaryPage)
{
    const QString tail = QStringLiteral("\n\n\tDevam etmek istiyorsanız \"Başlat\" a basınız....");
    BulkRequest r;
    r.persons = BulkPersonChoice::All;
    r.leaveStart = Moment::fromDateTime(QDate(2024, 3, 4), QTime(8, 0));
    r.leaveEnd = Moment::fromDateTime(QDate(2024, 3, 8), QTime(18, 0));
    EXPECT_EQ(BulkSummary::leave(r, QStringLiteral("Yıllık")),
              QStringLiteral("\tTüm Personellere\n04.03.2024 08:00 ile 08.03.2024 18:00 tarihleri arasında \n\t"
                             "\"Yıllık\" izin eklenecek.")
                  + tail);

    r.persons = BulkPersonChoice::Selected;
    r.paymentDate = QDate(2024, 3, 15);
    r.paymentKind = 11;
    r.amount = Money::fromDouble(1000);
    EXPECT_EQ(BulkSummary::extraPayment(r),
              QStringLiteral("\tSeçtiğiniz Personele\n\t15.03.2024 tarihinde \n\t\"1.000,00 TL\" \"Gıda  (Kazanç)\" "
                             "olarak eklenecek.")
                  + tail);

    r.rate = Money::fromDouble(2.5);
    EXPECT_EQ(BulkSummary::wage(r),
              QStringLiteral("\tSeçtiğiniz Personele\n\t\"%2,5\" oranında \" ücret ayarlaması yapılacak.") + tail);
    r.byRate = false;
    r.persons = BulkPersonChoice::All;
    r.newWage = Money::fromDouble(17002.12);
    EXPECT_EQ(BulkSummary::wage(r),
              QStringLiteral("\tTüm Personellerin\n\tYeni ücretleri \"17.002,12 TL\"olarak ayarlanacaktır.") + tail);

    r.punchFrom = QDate(2024, 3, 1);
    r.punchTo = QDate(2024, 3, 31);
    EXPECT_EQ(BulkSummary::punches(r, 22 * 3600, 6 * 3600),
              QStringLiteral("\tTüm Personellere\n01.03.2024 ile 31.03.2024 tarihleri arasında kalan hergüne \n\t"
                             "22:00-06:00- kayıtları eklenecek.")
                  + tail);

    EXPECT_EQ(BulkSummary::completed(0, {}), QStringLiteral("İşlem Tamamlandı..."));
    EXPECT_EQ(BulkSummary::completed(2, QStringLiteral("5 Ali: aynı kayıt zaten var")), QStringLiteral("İşlem Tamamlandı...\n2 personel atlandı. İlk hata: 5 Ali: aynı kayıt zaten var"));
}

TEST(BulkRequestBounds, RangesDatesAndAmountsPastWhatTheTablesTake)
{
    const auto punches = [](QDate from, QDate to) {
        BulkRequest r = punchWeek(BulkPersonChoice::All);
        r.punchFrom = from;
        r.punchTo = to;
        return r;
    };
    const auto leave = [](QDate day) {
        BulkRequest r;
        r.operation = BulkOperation::Leave;
        r.leaveType = 1;
        r.leaveStart = Moment::fromDateTime(day, QTime(8, 0));
        r.leaveEnd = Moment::fromDateTime(day, QTime(12, 0));
        return r;
    };
    const auto payment = [](QDate day, Money amount) {
        BulkRequest r;
        r.operation = BulkOperation::ExtraPayment;
        r.paymentDate = day;
        r.amount = amount;
        return r;
    };
    const QString years = QStringLiteral("Tarihler 01.01.1900 ile 31.12.2100 arasında olmalı.");
    const struct
    {
        BulkRequest request;
        QString error;
    } cases[] = {
        {punches(QDate(26, 4, 1), QDate(2026, 4, 30)), years},
        {punches(QDate(2026, 4, 1), QDate(2101, 1, 1)), years},
        {punches(QDate(2024, 1, 1), QDate(2025, 1, 1)), QStringLiteral("Tarih aralığı en çok 366 gün olabilir.")},
        {punches(QDate(2024, 1, 1), QDate(2024, 12, 31)), QString()},
        {punches(QDate(2024, 3, 10), QDate(2024, 3, 4)), QStringLiteral("Bitiş tarihi başlangıç tarihinden önce olamaz.")},
        {leave(QDate(1899, 12, 31)), years},
        {leave(QDate(2100, 12, 31)), QString()},
        {payment(QDate(2101, 1, 1), Money::fromDouble(5)), years},
        {payment(QDate(2026, 1, 1), Money()), QStringLiteral("Tutar sıfırdan büyük olmalı.")},
        {payment(QDate(2026, 1, 1), BulkRequest::largestAmount()), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.request.error(), c.error) << c.error.toStdString();
    EXPECT_EQ(BulkRequest::largestAmountText(), QStringLiteral("922.337.203.685.477,5807"));

    Money m;
    EXPECT_TRUE(Money::fromText(QStringLiteral("922337203685477,5807"), &m));
    EXPECT_EQ(m, BulkRequest::largestAmount());
    for (const char *tooLarge : {"922337203685477,5808", "922337203685478", "1000000000000000000000"})
        EXPECT_FALSE(Money::fromText(QString::fromLatin1(tooLarge), &m)) << tooLarge;
}

TEST_F(BulkRunTest, ARaiseThatWouldPassTheWageColumnIsRefusedBeforeAnyWrite)
{
    const qint64 a = addPerson(home, 1);
    const qint64 b = addPerson(home, 2);
    home.db().exec(QStringLiteral("UPDATE \"Personel\" SET \"Aylik\" = ? WHERE \"KAYITNO\" = ?"),
                   {qlonglong(Money::fromDouble(10000).units()), a});
    home.db().exec(QStringLiteral("UPDATE \"Personel\" SET \"Aylik\" = ? WHERE \"KAYITNO\" = ?"),
                   {qlonglong(Money::fromDouble(1e10).units()), b});
    BulkRequest r;
    r.operation = BulkOperation::WageAdjustment;
    r.persons = BulkPersonChoice::All;
    r.byRate = true;
    // A billion percent: the wage the earlier code wrapped into −2 trillion
    // still fits for 10,000, not for ten billion.
    r.rate = Money::fromDouble(1e9);
    try {
        BulkRun(home.db(), home.settings().tableNames).run(r);
        ADD_FAILURE() << "not refused";
    } catch (const VeskError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("%1.000.000.000,00 artışla bir ücret en büyük tutarı (922.337.203.685.477,5807) "
                                              "aşar; daha küçük bir oran girin."));
    }
    EXPECT_EQ(count(home, QStringLiteral("SELECT count(*) FROM \"Personel\" WHERE \"Aylik\" = ?"),
                    {qlonglong(Money::fromDouble(10000).units())}),
              1);

    home.db().exec(QStringLiteral("DELETE FROM \"Personel\" WHERE \"KAYITNO\" = ?"), {b});
    const BulkRun::Outcome o = BulkRun(home.db(), home.settings().tableNames).run(r);
    EXPECT_EQ(o.persons, 1);
    EXPECT_EQ(SqlValue::toMoney(home.db().scalar(QStringLiteral("SELECT \"Aylik\" FROM \"Personel\""))),
              Money::fromDouble(100000010000));
}
