// Explaining against the stored timesheet: a demo site agrees with its run
// on every person-day, a punch changed after the run makes its day stale,
// days outside the run say so, and vesk-cli explain prints all of it.
#include "common/VeskError.h"
#include "support/CliRunner.h"
#include "support/TempHome.h"
#include "timesheet/TimesheetExplainer.h"
#include "timesheet/TimesheetRun.h"
#include "timesheet/demo/DemoSite.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Computes from..to and then records the request in the settings. The explainer reads that record
// as the range of the stored run, so days outside it are explained without a stored result.
void runAndRecord(TempHome &home, const QDate &from, const QDate &to)
{
    TimesheetRequest request;
    request.from = from;
    request.to = to;
    TimesheetRun(home.settings()).run(request);
    TimesheetRun::recordInSettings(home.settings(), request);
}

// Record keys of every row in Personel, in NO order.
std::vector<std::int64_t> personKeys(TempHome &home)
{
    std::vector<std::int64_t> keys;
    QSqlQuery q = home.db().exec(QStringLiteral("SELECT KAYITNO FROM \"Personel\" ORDER BY NO"));
    while (q.next())
        keys.push_back(q.value(0).toLongLong());
    return keys;
}

// Builds an 80-person demo month, computes it and records it, then explains every person over the
// whole month. Each day must have known stored rows, no changes, the same row count as the fresh
// computation, no stale note, and at least one step.
TEST(ExplanationStored, EveryPersonDayOfADemoSiteAgreesWithItsRun)
{
    TempHome home;
    DemoSite::Options options;
    options.persons = 80;
    options.from = QDate(2026, 3, 1);
    options.to = QDate(2026, 3, 31);
    DemoSite(home.db(), home.settings().tableNames, options).build();
    runAndRecord(home, options.from, options.to);

    const TimesheetExplainer explainer(home.settings());
    int compared = 0;
    int withRows = 0;
    for (const std::int64_t key : personKeys(home)) {
        const TimesheetExplainer::Result r = explainer.explainPerson(key, options.from, options.to);
        // One explanation per day, 31 for March 2026. runFrom echoes the start of the recorded
        // run.
        ASSERT_EQ(r.days.size(), 31u);
        EXPECT_EQ(r.runFrom, options.from);
        for (const DayExplanation &d : r.days) {
            ASSERT_TRUE(d.storedKnown) << r.sicilNo.toStdString() << ' ' << d.date.toString().toStdString();
            EXPECT_TRUE(d.changes.isEmpty()) << r.sicilNo.toStdString() << ' ' << d.date.toString().toStdString()
                                             << ": " << d.changes.join(u"; ").toStdString();
            EXPECT_EQ(d.storedRows.size(), d.rows.size());
            EXPECT_TRUE(d.staleNote().isEmpty());
            EXPECT_FALSE(d.steps.empty());
            ++compared;
            withRows += d.rows.empty() ? 0 : 1;
        }
    }
    EXPECT_EQ(compared, 80 * 31);
    // More than 2000 of the 2480 person-days must have rows, so the agreement cannot come only
    // from empty days.
    EXPECT_GT(withRows, 2000);
}

// One person on the day shift 08:00-17:00 (meal 12:00-13:00, tolerances
// 10 minutes), worked Monday to Friday 07:58:12-17:03:40, computed.
class StaleDay : public ::testing::Test
{
protected:
    // Inserts shift 1, settings 1 and one person directly, then two punches for each day from
    // Monday 11 to Friday 15 March 2024, and computes and records that week. Every test starts
    // from this stored run.
    void SetUp() override
    {
        Database &db = home.db();
        // The four tolerance columns are all 10, so 07:58:12 and 17:03:40 snap to 08:00 and 17:00.
        // That gives 540 worked, less the 60-minute meal, for 480 normal: the stored figures the
        // tests check.
        db.exec(
            QStringLiteral("INSERT INTO \"Mesai\" (\"No\", Ad, BasMesai, BitMesai, BasYemek, BitYemek, Tatil1, HHT, "
                           "NormalFazla, Tatil1Fazla, HHT_Fazla, HRT_Fazla, DB_Fazla, \"GirTol-\", \"GirTol+\", "
                           "\"CikTol-\", \"CikTol+\", VarGunSec) VALUES (1, 'Gündüz', '08:00:00', '17:00:00', "
                           "'12:00:00', '13:00:00', 6, 7, 1, 4, 2, 3, 5, 10, 10, 10, 10, 0)"));
        db.exec(QStringLiteral("INSERT INTO \"Ayarlar\" (\"No\", Ad, HHT, SSKGun, BirGunSaat) "
                               "VALUES (1, 'Tanım 1', 1600, 230, '07:30:00')"));
        // AYAR 1 and MESAI1 1 link the person to the settings and shift above. SICILNO S20 is the
        // value explainSicilNo looks up.
        db.exec(QStringLiteral("INSERT INTO \"Personel\" (KAYITNO, NO, ISIM, SOYAD, AYAR, MESAI1, SICILNO) "
                               "VALUES (1, 20, 'Ali', 'Test', 1, 1, 'S20')"));
        for (const char *day : {"11", "12", "13", "14", "15"}) {
            punch(QStringLiteral("2024-03-%1 07:58:12").arg(QLatin1String(day)));
            punch(QStringLiteral("2024-03-%1 17:03:40").arg(QLatin1String(day)));
        }
        runAndRecord(home, QDate(2024, 3, 11), QDate(2024, 3, 15));
    }
    // Stores one movement for person 1, with the time bound as the only query parameter. SetUp
    // calls it twice a day.
    void punch(const QString &at)
    {
        home.db().exec(QStringLiteral("INSERT INTO \"Kayitlar\" (KAYITNO, GIRIS, MESAI, ONAY, YON, DUZ, TUR) "
                                      "VALUES (1, ?, 0, 0, 1, 0, 0)"),
                       {at});
    }
    // Explains one day by sicil number and moves that day out of the result. at(0) throws if no
    // day came back. The name check shows ISIM and SOYAD joined by a space.
    DayExplanation explain(const QDate &day)
    {
        TimesheetExplainer::Result r =
            TimesheetExplainer(home.settings()).explainSicilNo(QStringLiteral("S20"), day, day);
        EXPECT_EQ(r.name, QStringLiteral("Ali Test"));
        return std::move(r.days.at(0));
    }

    TempHome home;
};

// Moving the 12 March in punch after the run must be detected. The stored row still says 480
// normal, while the fresh computation gives 450.
TEST_F(StaleDay, AgreesUntilAPunchChangesThenSaysTheDayIsStaleFirst)
{
    const DayExplanation before = explain(QDate(2024, 3, 12));
    EXPECT_TRUE(before.storedKnown);
    EXPECT_FALSE(before.isStale());
    ASSERT_EQ(before.storedRows.size(), 1u);
    EXPECT_EQ(before.storedRows[0].Normal, 480);

    // Matches the in punch by its exact stored time, so only 12 March changes.
    home.db().exec(QStringLiteral("UPDATE \"Kayitlar\" SET GIRIS = '2024-03-12 08:30:00' "
                                  "WHERE GIRIS = '2024-03-12 07:58:12'"));
    const DayExplanation after = explain(QDate(2024, 3, 12));
    EXPECT_TRUE(after.isStale());
    // 08:30 is outside the +10 tolerance: 510 worked, 450 normal, 30 late and missing.
    EXPECT_EQ(after.staleNote(),
              QStringLiteral("Bu gün en son puantajdan sonra değişti: Giris: puantajda 12.03.2024 07:58:12, şimdi "
                             "12.03.2024 08:30:00; Cal: puantajda 540, şimdi 510; Normal: puantajda 480, şimdi 450; "
                             "Eksik: puantajda 0, şimdi 30; GecKal: puantajda 0, şimdi 30. Güncel sonuç için puantajı "
                             "yeniden hesaplayın."));
    // Stored figures stay as the run wrote them; only the freshly computed rows change.
    EXPECT_EQ(after.storedRows[0].Normal, 480);
    EXPECT_EQ(after.rows.at(0).Normal, 450);
    // The other days are untouched.
    EXPECT_FALSE(explain(QDate(2024, 3, 13)).isStale());
}

// The LIKE pattern matches both punches of 14 March, leaving the day with no pair. The fresh Giris
// becomes midnight, and the whole 480-minute plan turns into Eksik.
TEST_F(StaleDay, ADeletedPunchPairIsARowCountChange)
{
    home.db().exec(QStringLiteral("DELETE FROM \"Kayitlar\" WHERE GIRIS LIKE '2024-03-14%'"));
    const DayExplanation d = explain(QDate(2024, 3, 14));
    ASSERT_TRUE(d.isStale());
    EXPECT_TRUE(d.staleNote().startsWith(QStringLiteral("Bu gün en son puantajdan sonra değişti: ")));
    EXPECT_TRUE(d.changes.contains(QStringLiteral("Giris: puantajda 14.03.2024 07:58:12, şimdi 14.03.2024 00:00:00")))
        << d.changes.join(u"; ").toStdString();
    EXPECT_TRUE(d.changes.contains(QStringLiteral("Eksik: puantajda 0, şimdi 480")));
}

// 18 March lies after the recorded range of 11 to 15 March, so there is nothing stored to compare.
// The first step states the run's range, the day is still computed, and this Monday with no
// punches yields one row with DevGun 1.
TEST_F(StaleDay, DaysOutsideTheRunAreComputedAndSaySoWithoutComparing)
{
    const DayExplanation d = explain(QDate(2024, 3, 18));
    EXPECT_FALSE(d.storedKnown);
    EXPECT_FALSE(d.isStale());
    ASSERT_FALSE(d.steps.empty());
    EXPECT_EQ(
        d.steps.front().text,
        QStringLiteral("Bu gün en son puantajın aralığında değil (11.03.2024 - 15.03.2024): saklı sonuç yok, hesap "
                       "bu gün için yeniden yapıldı."));
    ASSERT_EQ(d.rows.size(), 1u);
    EXPECT_EQ(d.rows[0].DevGun, 1);
}

// Each invalid request must throw VeskError with its exact Turkish message. The cases are an
// unknown sicil, an end date before the start, and a span longer than 366 days. 1 January 2024 to
// 1 January 2025 is 367 days inclusive, because 2024 is a leap year.
TEST_F(StaleDay, BadRequestsAreRefusedInTurkish)
{
    const TimesheetExplainer explainer(home.settings());
    struct Case
    {
        QString sicil;
        QDate from;
        QDate to;
        QString message;
    };
    const std::vector<Case> cases {
        {QStringLiteral("X9"), QDate(2024, 3, 12), QDate(2024, 3, 12),
         QStringLiteral("Sicil numarası 'X9' olan personel bulunamadı.")},
        {QStringLiteral("S20"), QDate(2024, 3, 12), QDate(2024, 3, 11),
         QStringLiteral("Bitiş tarihi başlangıçtan önce olamaz.")},
        {QStringLiteral("S20"), QDate(2024, 1, 1), QDate(2025, 1, 1),
         QStringLiteral("Bir seferde en çok 366 gün açıklanabilir.")},
    };
    for (const Case &c : cases) {
        try {
            explainer.explainSicilNo(c.sicil, c.from, c.to);
            // Reached only when explainSicilNo returns without throwing.
            ADD_FAILURE() << "no error for " << c.message.toStdString();
        } catch (const VeskError &e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

// Drives vesk-cli end to end in a temporary home. It builds a 3-person demo for March 2024,
// computes it, and explains 5 and 6 March for the first person by NO. It then checks that bad
// arguments fail with the right exit code and message.
TEST(ExplainCli, PrintsTheStepsAndTheStoredFiguresOfADay)
{
    QTemporaryDir dir;
    const QStringList home {QStringLiteral("--home"), dir.path()};
    ASSERT_EQ(runCli(QStringList {QStringLiteral("demo")} + home
                     + QStringList {QStringLiteral("--persons"), QStringLiteral("3"), QStringLiteral("--from"),
                                    QStringLiteral("2024-03-01"), QStringLiteral("--to"), QStringLiteral("2024-03-31")})
                  .exitCode,
              0);
    ASSERT_EQ(runCli(QStringList {QStringLiteral("compute")} + home
                     + QStringList {QStringLiteral("--from"), QStringLiteral("2024-03-01"), QStringLiteral("--to"),
                                    QStringLiteral("2024-03-31")})
                  .exitCode,
              0);
    QString sicil;
    {
        const ProgramSettings settings = ProgramSettings::forHome(ProgramFolder(dir.path()));
        Database db(settings.dataFile(), settings.rootFile());
        sicil = db.scalar(QStringLiteral("SELECT SICILNO FROM \"Personel\" ORDER BY NO LIMIT 1")).toString();
    }
    const CliResult ok = runCli(QStringList {QStringLiteral("explain")} + home
                                + QStringList {QStringLiteral("--person"), sicil, QStringLiteral("--date"),
                                               QStringLiteral("05.03.2024"), QStringLiteral("--to"),
                                               QStringLiteral("06.03.2024")});
    ASSERT_EQ(ok.exitCode, 0) << ok.err.toStdString();
    // The output starts with a "Sicil <no> " header, then a heading with the date and Turkish
    // weekday for each day (5 March 2024 is a Tuesday). Steps are numbered, so the closing step
    // appears as ". Günün sonucu: [Cal" once per day, twice here. Stored figures follow an
    // indented "Puantajda:" label.
    const QStringList lines = ok.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Sicil ") + sicil + QLatin1Char(' '))) << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("05.03.2024 Salı"));
    EXPECT_TRUE(lines.contains(QStringLiteral("06.03.2024 Çarşamba")));
    EXPECT_EQ(ok.out.count(QStringLiteral(". Günün sonucu: [Cal ")), 2) << ok.out.toStdString();
    EXPECT_GE(ok.out.count(QStringLiteral("  Puantajda: Giris 05.03.2024 ")), 1) << ok.out.toStdString();
    // The data has not changed since the compute run, so no stale wording may appear.
    EXPECT_FALSE(ok.out.contains(QStringLiteral("değişti"))) << ok.out.toStdString();

    struct Bad
    {
        QStringList args;
        int exitCode;
        QString message;
    };
    // Exit code 2 marks arguments the command cannot use: an unreadable date or a missing
    // --person. Exit code 1 marks a request the explainer refuses, here an unknown sicil. Each
    // message is prefixed with "vesk-cli explain: " and ends with a newline.
    const std::vector<Bad> bad {
        {{QStringLiteral("--person"), sicil, QStringLiteral("--date"), QStringLiteral("32.03.2024")},
         2,
         QStringLiteral("vesk-cli explain: --date tarihi okunamadı: '32.03.2024' (gg.aa.yyyy veya yyyy-aa-gg).\n")},
        {{QStringLiteral("--date"), QStringLiteral("05.03.2024")},
         2,
         QStringLiteral("vesk-cli explain: --person SICILNO verilmeli.\n")},
        {{QStringLiteral("--person"), QStringLiteral("YOK-1"), QStringLiteral("--date"), QStringLiteral("05.03.2024")},
         1,
         QStringLiteral("vesk-cli explain: Sicil numarası 'YOK-1' olan personel bulunamadı.\n")},
    };
    for (const Bad &b : bad) {
        const CliResult r = runCli(QStringList {QStringLiteral("explain")} + home + b.args);
        EXPECT_EQ(r.exitCode, b.exitCode) << b.message.toStdString();
        EXPECT_EQ(r.err, b.message);
    }
}

} // namespace
