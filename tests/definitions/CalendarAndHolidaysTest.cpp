#include "definitions/CalendarPlanTable.h"
#include "definitions/DefinitionNumbers.h"
#include "definitions/HolidayTable.h"
#include "definitions/TurkishHolidays.h"
#include "store/Database.h"
#include "store/SqlValue.h"
#include "support/DefinitionsTestData.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

using Entry = CalendarPlanTable::Entry;

namespace {
CalendarPlanTable::Day dayOf(CalendarPlanTable &plan, int calendar, const QDate &d)
{
    for (const CalendarPlanTable::Day &day : plan.days(calendar, d.year()))
        if (day.day == d)
            return day;
    return {QDate(), 0, 0};
}
} // namespace

TEST(CalendarPlanTable, EntriesKeepTheOtherHalfOfADay)
{
    TempHome home;
    CalendarPlanTable plan(home.db());
    const QDate mon(2026, 3, 2);
    const QDate tue(2026, 3, 3);
    plan.apply(1, {mon, tue}, {Entry::Kind::Shift, 2});
    EXPECT_EQ(dayOf(plan, 1, mon).tip, 1);
    EXPECT_EQ(dayOf(plan, 1, mon).grup, 2);
    // A weekly rest day on a shift day keeps the shift ...
    plan.apply(1, {mon}, {Entry::Kind::WeeklyRestDay, 0});
    EXPECT_EQ(dayOf(plan, 1, mon).tip, 3);
    EXPECT_EQ(dayOf(plan, 1, mon).grup, 2);
    // ... and a shift on a rest day keeps the rest day.
    plan.apply(1, {mon}, {Entry::Kind::Shift, 5});
    EXPECT_EQ(dayOf(plan, 1, mon).tip, 3);
    EXPECT_EQ(dayOf(plan, 1, mon).grup, 5);
    plan.apply(1, {QDate(2026, 3, 4)}, {Entry::Kind::ContractualHoliday, 0});
    EXPECT_EQ(dayOf(plan, 1, QDate(2026, 3, 4)).tip, 2);
    EXPECT_EQ(dayOf(plan, 1, QDate(2026, 3, 4)).grup, 0);
    // Clearing deletes rows; days without rows stay as they are.
    plan.apply(1, {tue, QDate(2026, 7, 1)}, {Entry::Kind::Clear, 0});
    EXPECT_EQ(plan.days(1, 2026).size(), 2);
    EXPECT_TRUE(plan.days(2, 2026).isEmpty());
    EXPECT_TRUE(plan.days(1, 2025).isEmpty());
}

TEST(CalendarPlanTable, DeletingACalendarLeavesNothingBehind)
{
    TempHome home;
    Database &db = home.db();
    const QString persons = home.settings().tableNames.persons();
    db.exec(QStringLiteral("INSERT INTO \"Takvim\" (\"No\", \"Ad\") VALUES (3, 'Takvim 3'), (4, 'Takvim 4')"));
    CalendarPlanTable plan(db);
    plan.apply(3, {QDate(2026, 1, 5)}, {Entry::Kind::Shift, 1});
    plan.apply(4, {QDate(2026, 1, 5), QDate(2026, 1, 6)}, {Entry::Kind::Shift, 1});
    DefinitionsTestData::addPerson(home, 1, QStringLiteral("A"), QStringLiteral("B"), 0, QString());
    DefinitionsTestData::addPerson(home, 2, QStringLiteral("C"), QStringLiteral("D"), 0, QString());
    db.exec(QStringLiteral("UPDATE %1 SET \"CALISMA\" = \"NO\" + 2").arg(Database::qualified(Location::Data, persons)));

    plan.deleteCalendar(4, persons);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM \"Takvim\" WHERE \"No\" = 4")).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM \"Takgun\" WHERE \"No\" = 4")).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM \"Takgun\" WHERE \"No\" = 3")).toInt(), 1);
    const QString calendarOf = QStringLiteral("SELECT \"CALISMA\" FROM %1 WHERE \"NO\" = ?")
                                   .arg(Database::qualified(Location::Data, persons));
    EXPECT_EQ(db.scalar(calendarOf, {1}).toInt(), 3);
    EXPECT_EQ(db.scalar(calendarOf, {2}).toInt(), 0);
}

TEST(DefinitionNumbers, NamesAndHighestNumbers)
{
    TempHome home;
    EXPECT_EQ(DefinitionNumbers::highest(home.db(), QStringLiteral("Takvim")), 0);
    home.db().exec(QStringLiteral("INSERT INTO \"Takvim\" (\"No\", \"Ad\") VALUES (7, 'x'), (2, 'y')"));
    EXPECT_EQ(DefinitionNumbers::highest(home.db(), QStringLiteral("Takvim")), 7);
    EXPECT_EQ(DefinitionNumbers::nameFor(DefinitionNumbers::Kind::Shift, 1), QStringLiteral("Mesai 1"));
    EXPECT_EQ(DefinitionNumbers::nameFor(DefinitionNumbers::Kind::Leave, 12), QStringLiteral("İzin 12"));
    EXPECT_EQ(DefinitionNumbers::nameFor(DefinitionNumbers::Kind::Settings, 3), QStringLiteral("Tanım 3"));
    EXPECT_EQ(DefinitionNumbers::nameFor(DefinitionNumbers::Kind::Calendar, 4), QStringLiteral("Takvim 4"));
}

namespace {
QStringList holidayList(int year)
{
    QStringList list;
    for (const TurkishHolidays::Day &d : TurkishHolidays::ofYear(year))
        list.append(d.date.toString(QStringLiteral("MM-dd")) + QLatin1Char(' ') + QString::number(d.tip));
    return list;
}
} // namespace

// The official holidays of 2023 and 2026 (Law 2429 and the religious
// affairs calendar): 23 April 2023 is both a national day and the third day
// of Ramazan Bayramı, and is listed once.
TEST(TurkishHolidays, TwoYearsAgainstTheOfficialList)
{
    EXPECT_EQ(holidayList(2023),
              (QStringList{QStringLiteral("01-01 0"), QStringLiteral("04-20 3"), QStringLiteral("04-21 2"),
                           QStringLiteral("04-22 2"), QStringLiteral("04-23 0"), QStringLiteral("05-01 0"),
                           QStringLiteral("05-19 0"), QStringLiteral("06-27 3"), QStringLiteral("06-28 2"),
                           QStringLiteral("06-29 2"), QStringLiteral("06-30 2"), QStringLiteral("07-01 2"),
                           QStringLiteral("07-15 0"), QStringLiteral("08-30 0"), QStringLiteral("10-28 1"),
                           QStringLiteral("10-29 0")}));
    EXPECT_EQ(holidayList(2026),
              (QStringList{QStringLiteral("01-01 0"), QStringLiteral("03-19 3"), QStringLiteral("03-20 2"),
                           QStringLiteral("03-21 2"), QStringLiteral("03-22 2"), QStringLiteral("04-23 0"),
                           QStringLiteral("05-01 0"), QStringLiteral("05-19 0"), QStringLiteral("05-26 3"),
                           QStringLiteral("05-27 2"), QStringLiteral("05-28 2"), QStringLiteral("05-29 2"),
                           QStringLiteral("05-30 2"), QStringLiteral("07-15 0"), QStringLiteral("08-30 0"),
                           QStringLiteral("10-28 1"), QStringLiteral("10-29 0")}));
}

TEST(TurkishHolidays, EveryKnownYearHasBothFeastsAndUnknownYearsOnlyFixedDays)
{
    for (int year = TurkishHolidays::FirstYear; year <= TurkishHolidays::LastYear; ++year) {
        int religious = 0;
        for (const TurkishHolidays::Day &d : TurkishHolidays::ofYear(year))
            religious += d.tip == 2 ? 1 : 0;
        EXPECT_GE(religious, 6) << year; // three + four days, less any day taken by a national day
    }
    EXPECT_EQ(TurkishHolidays::ofYear(2040).size(), 8);
}

TEST(HolidayTable, AddsAYearSkippingDefinedDays)
{
    TempHome home;
    home.db().exec(QStringLiteral("INSERT INTO \"Tatil\" (\"ResTatil\", \"Tip\", \"Aciklama\") VALUES (?, 0, 'Kendi')"),
                   {SqlValue::date(QDate(2026, 5, 1))});
    const QList<TurkishHolidays::Day> added = HolidayTable(home.db()).addYear(2026);
    EXPECT_EQ(added.size(), 16);
    EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT \"Aciklama\" FROM \"Tatil\" WHERE \"ResTatil\" = ?"),
                               {SqlValue::date(QDate(2026, 5, 1))})
                  .toString(),
              QStringLiteral("Kendi"));
    EXPECT_TRUE(HolidayTable(home.db()).addYear(2026).isEmpty());
    EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT count(*) FROM \"Tatil\"")).toInt(), 17);
}
