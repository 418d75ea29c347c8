/*
 * Checks the CafeteriaStore rules for meals, credits, meal entitlements, limit mode and the year's
 * meal passes against a temporary home database, and the meals and credits commands of the
 * vesk-cli binary on the same data. Refusals come as VeskError messages, and the tests check both
 * the exact text and that nothing was written. Several tests run their cases in order against one
 * store, so each case sees what the earlier ones saved or changed.
 */
#include "PunchTestData.h"

#include "common/VeskError.h"
#include "punch/CafeteriaStore.h"
#include "support/CliRunner.h"
#include "support/TempHome.h"

#include <QTime>

#include <gtest/gtest.h>

using namespace PunchTestData;

namespace {

// Builds a MealWindow with times kept as seconds after midnight, so "11:30" gives 41400 and
// "13:30" gives 48600; the dates default to the whole of 2024.
MealWindow meal(qint64 cafeteria, int no, const char *name, const char *start, const char *end,
                QDate first = QDate(2024, 1, 1), QDate last = QDate(2024, 12, 31))
{
    MealWindow m;
    m.cafeteria = cafeteria;
    m.no = no;
    m.name = QString::fromUtf8(name);
    m.first = first;
    m.last = last;
    m.startSeconds = QTime(0, 0).secsTo(QTime::fromString(QString::fromLatin1(start), QStringLiteral("HH:mm")));
    m.endSeconds = QTime(0, 0).secsTo(QTime::fromString(QString::fromLatin1(end), QStringLiteral("HH:mm")));
    return m;
}

// Returns the refusal message, or an empty string when the meal was saved; replacing is the number
// of the meal being edited.
QString refusalOf(CafeteriaStore &store, const MealWindow &m, std::optional<int> replacing = std::nullopt)
{
    try {
        store.saveMeal(m, replacing);
    } catch (const VeskError &e) {
        return e.message();
    }
    return {};
}

class CafeteriaSetupTest : public ::testing::Test
{
protected:
    // home is declared before store, so it is built first and its database exists when the store
    // is made.
    CafeteriaSetupTest()
        : store(home.db(), home.settings().tableNames)
    {
    }
    TempHome home;
    CafeteriaStore store;
};

} // namespace

TEST_F(CafeteriaSetupTest, MealsWhoseWindowsMeetAreRefusedAndNothingIsWritten)
{
    // Lunch 11:30–13:30 and dinner 17:00–19:00 of cafeteria 3 are the meals that the cases are
    // checked against.
    ASSERT_EQ(refusalOf(store, meal(3, 1, "Öğle", "11:30", "13:30")), QString());
    ASSERT_EQ(refusalOf(store, meal(3, 2, "Akşam", "17:00", "19:00")), QString());
    struct Case
    {
        const char *what;
        MealWindow meal;
        std::optional<int> replacing;
        QString refusal; // empty: saved
    };
    const QString lunch = QStringLiteral("1 Öğle (01.01.2024–31.12.2024, 11:30–13:30)");
    // Cases run in order on the same store, so the accepted ones stay saved for the later cases
    // and for the final list.
    const Case cases[] = {
        {"inside lunch", meal(3, 5, "Ara", "12:00", "12:30"), {},
         QStringLiteral("Yemek saatleri çakışıyor: 5 Ara (01.01.2024–31.12.2024, 12:00–12:30) ile %1 aynı günlerde aynı "
                        "saatlere düşüyor. Bir geçiş yalnız bir yemeğe sayılabilsin diye saatleri ayırın.")
             .arg(lunch)},
        {"over the end of lunch", meal(3, 5, "Geç", "13:00", "14:00"), {},
         QStringLiteral("Yemek saatleri çakışıyor: 5 Geç (01.01.2024–31.12.2024, 13:00–14:00) ile %1 aynı günlerde aynı "
                        "saatlere düşüyor. Bir geçiş yalnız bir yemeğe sayılabilsin diye saatleri ayırın.")
             .arg(lunch)},
        {"an edit of dinner into lunch time", meal(3, 2, "Akşam", "13:00", "18:00"), 2,
         QStringLiteral("Yemek saatleri çakışıyor: 2 Akşam (01.01.2024–31.12.2024, 13:00–18:00) ile %1 aynı günlerde "
                        "aynı saatlere düşüyor. Bir geçiş yalnız bir yemeğe sayılabilsin diye saatleri ayırın.")
             .arg(lunch)},
        {"a taken number", meal(3, 1, "Kahvaltı", "07:00", "08:00"), {},
         QStringLiteral("Bu yemekhanede 1 numaralı yemek zaten var: %1.").arg(lunch)},
        {"end before start", meal(3, 6, "Gece", "23:00", "01:00"), {},
         QStringLiteral("Yemeğin bitiş saati (01:00) başlangıç saatinden (23:00) sonra olmalı; gece yarısını geçen bir "
                        "yemek iki yemek olarak tanımlanır.")},
        {"last day before first", meal(3, 6, "Kahvaltı", "07:00", "08:00", QDate(2024, 5, 1), QDate(2024, 4, 1)), {},
         QStringLiteral("Yemeğin son günü (01.04.2024) ilk gününden (01.05.2024) önce olamaz.")},
        {"no name", meal(3, 6, " ", "07:00", "08:00"), {}, QStringLiteral("\"Yemek Adı\" alanı boş bırakılamaz.")},
        // Not refused: touching windows, other days, another cafeteria, an edit of itself.
        {"right after lunch", meal(3, 3, "İkindi", "13:30", "15:00"), {}, {}},
        {"lunch time in another year", meal(3, 4, "Eski Öğle", "11:30", "13:30", QDate(2023, 1, 1), QDate(2023, 12, 31)), {}, {}},
        {"lunch time at another cafeteria", meal(4, 1, "Öğle", "11:30", "13:30"), {}, {}},
        {"lunch moved by half an hour", meal(3, 1, "Öğle", "11:00", "13:00"), 1, {}},
    };
    // Overlap is checked only against meals of the same cafeteria whose date ranges meet. A window
    // that starts at 13:30, when lunch ends, is accepted. An edit is not compared with the meal it
    // replaces, yet dinner moved to 13:00–18:00 is still refused because of lunch.
    for (const Case &c : cases)
        EXPECT_EQ(refusalOf(store, c.meal, c.replacing), c.refusal) << c.what;

    // None of the refused meals was written, and the accepted edit replaced lunch rather than
    // adding a row, so five meals remain.
    QStringList saved;
    for (const MealWindow &m : store.meals())
        saved.append(QStringLiteral("%1/").arg(m.cafeteria) + m.describe());
    EXPECT_EQ(saved, (QStringList{QStringLiteral("3/1 Öğle (01.01.2024–31.12.2024, 11:00–13:00)"),
                                  QStringLiteral("3/2 Akşam (01.01.2024–31.12.2024, 17:00–19:00)"),
                                  QStringLiteral("3/3 İkindi (01.01.2024–31.12.2024, 13:30–15:00)"),
                                  QStringLiteral("3/4 Eski Öğle (01.01.2023–31.12.2023, 11:30–13:30)"),
                                  QStringLiteral("4/1 Öğle (01.01.2024–31.12.2024, 11:30–13:30)")}));
}

TEST_F(CafeteriaSetupTest, CreditsAreAddedOrSetForTheGivenPersonsAllOrNothing)
{
    const qint64 a = addPerson(home.db(), PersonSpec(1).withCredit(5));
    const qint64 b = addPerson(home.db(), PersonSpec(2).withCredit(32760));
    const qint64 c = addPerson(home.db(), PersonSpec(3).withCredit(7));
    auto credits = [&] {
        QList<int> out;
        for (const CafeteriaStore::Person &p : store.persons())
            out.append(p.credit);
        return out;
    };
    using Load = CafeteriaStore::CreditLoad;
    // loadCredits returns how many persons it changed: adding 3 to 5 and to 7 gives 8 and 10.
    EXPECT_EQ(store.loadCredits({a, c}, Load::Add, 3), 2);
    EXPECT_EQ(credits(), (QList<int>{8, 32760, 10}));
    // Set overwrites the value, here turning 32760 into 0 for one person.
    EXPECT_EQ(store.loadCredits({b}, Load::Set, 0), 1);
    EXPECT_EQ(credits(), (QList<int>{8, 0, 10}));

    // b is put back at 32760, seven below the 32767 ceiling, for the refusals.
    store.loadCredits({b}, Load::Set, 32760);
    struct Refused
    {
        QList<qint64> keys;
        Load load;
        int amount;
        QString message;
    };
    // Adding 10 pushes only b over 32767, yet a and c are left untouched as well. An amount to add
    // must be 1 to 32767, and a value to set must be 0 to 32767.
    const Refused refusals[] = {
        {{a, b, c}, Load::Add, 10, QStringLiteral("1 kişinin kredisi 10 eklenince 32767 sınırını aşıyor; hiçbir krediye dokunulmadı.")},
        {{a}, Load::Add, 0, QStringLiteral("Eklenecek kredi 1 ile 32767 arasında olmalı.")},
        {{a}, Load::Set, -1, QStringLiteral("Kredi 0 ile 32767 arasında olmalı.")},
        {{a}, Load::Set, 40000, QStringLiteral("Kredi 0 ile 32767 arasında olmalı.")},
    };
    for (const Refused &r : refusals) {
        try {
            store.loadCredits(r.keys, r.load, r.amount);
            // Reached only when no refusal was thrown.
            ADD_FAILURE() << r.message.toStdString();
        } catch (const VeskError &e) {
            EXPECT_EQ(e.message(), r.message);
        }
        // After each refusal the credits must still be 8, 32760 and 10.
        EXPECT_EQ(credits(), (QList<int>{8, 32760, 10})) << r.message.toStdString();
    }
}

TEST_F(CafeteriaSetupTest, EntitlementsModesAndTheMealPassesOfAYear)
{
    const qint64 key = addPerson(home.db(), PersonSpec(25).withCredit(2));
    store.setEntitlement(key, 1, 0);
    store.setEntitlement(key, 2, 1);
    store.setEntitlement(key, 2, 3); // changed, not doubled
    EXPECT_EQ(store.entitlements(key).size(), 2);
    EXPECT_EQ(store.entitlements(key).at(1).limit, 3);
    // Removing meal 1 leaves only the meal 2 entitlement.
    store.removeEntitlement(key, 1);
    ASSERT_EQ(store.entitlements(key).size(), 1);
    EXPECT_EQ(store.entitlements(key).first().meal, 2);

    store.setLimitMode(key, true);
    EXPECT_TRUE(store.persons().first().limitMode);
    // Limit mode is stored as YetkiTuru 1.
    EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT \"YetkiTuru\" FROM \"Personel\"")).toInt(), 1);

    // Name of the year's cafeteria pass table; mid(3) takes everything after its first three
    // characters as the year, giving "2024" from a name such as YMK2024.
    const QString year = home.settings().tableNames.cafeteriaPasses();
    // Two passes of the person, inserted out of time order, and one of record 99 that must not be
    // returned.
    home.db().exec(QStringLiteral("INSERT INTO \"%1\" (\"KAYITNO\", \"ZAMAN\", \"YEMEKHANE\", \"DURUM\") VALUES "
                                  "(?, '%2-03-15 12:05:00', 3, 0), (?, '%2-03-14 12:01:00', 3, 1), (99, '%2-03-15 12:06:00', 3, 0)")
                       .arg(year, year.mid(3)),
                   {double(key), double(key)});
    const QList<CafeteriaStore::MealPass> passes = store.mealPasses(key, year.mid(3).toInt());
    ASSERT_EQ(passes.size(), 2);
    // The 14.03 pass comes first although it was inserted second, and it keeps its status 1.
    EXPECT_EQ(passes[0].time.toString(QStringLiteral("dd.MM HH:mm")), QStringLiteral("14.03 12:01"));
    EXPECT_EQ(passes[0].status, 1);
    EXPECT_EQ(passes[1].cafeteria, 3);
    EXPECT_TRUE(store.mealPasses(key, 1990).isEmpty()); // no table for that year
}

TEST_F(CafeteriaSetupTest, TheCommandLineListsMealsAndLoadsCredits)
{
    // Device 3 of kind YEMEKHANE is the header under which the meals listing groups its meal.
    addDevice(home.db(), device(3, QStringLiteral("Standart"), QStringLiteral("YEMEKHANE")));
    store.saveMeal(meal(3, 1, "Öğle", "11:30", "13:30"));
    const qint64 a = addPerson(home.db(), PersonSpec(1).withCredit(5));
    const qint64 b = addPerson(home.db(), PersonSpec(2).withCredit(1));
    // Only b is in the PerSec selection, which is what --selected limits the load to.
    home.db().exec(QStringLiteral("INSERT INTO kok.\"PerSec\" (\"KAYITNO\") VALUES (?)"), {b});

    const CliResult meals = runCli({QStringLiteral("meals"), QStringLiteral("--home"), home.path()});
    EXPECT_EQ(meals.exitCode, 0) << meals.err.toStdString();
    // Each cafeteria is a header line followed by its meals, indented by two spaces.
    EXPECT_EQ(meals.out, QStringLiteral("Yemekhane 3 Kapı 3\n  1 Öğle (01.01.2024–31.12.2024, 11:30–13:30)\n"));

    struct Case
    {
        QStringList words;
        int exitCode;
        QString text; // on stdout when it worked, else on stderr
        QList<int> credits;
    };
    // Cases run in order and their credits carry over: +4 gives 9 and 5, then setting 20 with
    // --selected changes only b.
    const Case cases[] = {
        {{QStringLiteral("--add"), QStringLiteral("4")}, 0, QStringLiteral("2 kişinin kredisi artırıldı (+4).\n"), {9, 5}},
        {{QStringLiteral("--set"), QStringLiteral("20"), QStringLiteral("--selected")}, 0,
         QStringLiteral("1 kişinin kredisi eşitlendi (20).\n"), {9, 20}},
        {{QStringLiteral("--add"), QStringLiteral("32760")}, 1,
         QStringLiteral("vesk-cli credits: 2 kişinin kredisi 32760 eklenince 32767 sınırını aşıyor; hiçbir krediye "
                        "dokunulmadı.\n"),
         {9, 20}},
        {{}, 2, QStringLiteral("vesk-cli credits: --add N veya --set N seçeneklerinden biri verilmeli.\n"), {9, 20}},
        {{QStringLiteral("--set"), QStringLiteral("beş")}, 2, QStringLiteral("vesk-cli credits: kredi bir tam sayı olmalı: 'beş'.\n"),
         {9, 20}},
    };
    // Exit 1 marks a refused load, which changes nothing because 9 + 32760 and 20 + 32760 both
    // pass 32767; exit 2 marks a missing option or an amount that is not an integer. Error
    // messages start with the command name.
    for (const Case &c : cases) {
        const CliResult r = runCli(QStringList{QStringLiteral("credits"), QStringLiteral("--home"), home.path()} + c.words);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.words.join(u' ').toStdString();
        // Success text is read from stdout and failure text from stderr.
        EXPECT_EQ(c.exitCode == 0 ? r.out : r.err, c.text) << c.words.join(u' ').toStdString();
        EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT \"KalanKredi\" FROM \"Personel\" WHERE \"KAYITNO\" = ?"), {a}).toInt(),
                  c.credits[0]);
        EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT \"KalanKredi\" FROM \"Personel\" WHERE \"KAYITNO\" = ?"), {b}).toInt(),
                  c.credits[1]);
    }
}
