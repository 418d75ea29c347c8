#include "common/Moment.h"
#include "common/TurkishLocale.h"

#include <gtest/gtest.h>

TEST(Moment, DaysTimesAndWeekdays)
{
    const Moment m = Moment::fromDateTime(QDate(2024, 3, 4), QTime(22, 15, 40));
    EXPECT_EQ(m.date(), QDate(2024, 3, 4));
    EXPECT_EQ(m.hour(), 22);
    EXPECT_EQ(m.minute(), 15);
    EXPECT_EQ(m.second(), 40);
    EXPECT_EQ(m.weekday(), 1); // Monday
    EXPECT_EQ(m.startOfDay(), Moment::fromDate(QDate(2024, 3, 4)));
    EXPECT_EQ(Moment::fromDate(QDate(1899, 12, 30)).seconds(), 0);
    EXPECT_TRUE(Moment().isEmpty());
    EXPECT_EQ(Moment().weekday(), 0);
}

TEST(Moment, MinutesOfSpanKeepSignAndDropSecondsTowardZero)
{
    const Moment a = Moment::fromDateTime(QDate(2024, 3, 4), QTime(8, 0, 30));
    EXPECT_EQ(Moment::minutesBetween(a, a.addSeconds(90)), 1);
    EXPECT_EQ(Moment::minutesBetween(a, a.addSeconds(-90)), -1);
    EXPECT_EQ(Moment::minutesBetween(a, a.addSeconds(59)), 0);
    // Across midnight.
    const Moment night = Moment::fromDateTime(QDate(2024, 3, 4), QTime(22, 0));
    EXPECT_EQ(Moment::minutesBetween(night, night.addDays(1).addMinutes(-16 * 60)), 480);
}

TEST(Moment, StorageTextRoundTrips)
{
    const Moment m = Moment::fromDateTime(QDate(2026, 12, 1), QTime(7, 5, 9));
    EXPECT_EQ(m.toStorageText(), QStringLiteral("2026-12-01 07:05:09"));
    EXPECT_EQ(Moment::fromStorageText(m.toStorageText()), m);
    EXPECT_EQ(Moment::fromStorageText(QStringLiteral("2026-12-01")), Moment::fromDate(QDate(2026, 12, 1)));
    EXPECT_TRUE(Moment::fromStorageText(QStringLiteral("garbage")).isEmpty());
    EXPECT_TRUE(Moment().toStorageText().isEmpty());
}

TEST(TurkishLocale, NamesFormatsAndUpperCase)
{
    EXPECT_EQ(TurkishLocale::dayName(7), QStringLiteral("Pazar"));
    EXPECT_EQ(TurkishLocale::dayName(3), QString::fromUtf8("Çarşamba"));
    EXPECT_EQ(TurkishLocale::shortDayName(1), QStringLiteral("Pts"));
    EXPECT_EQ(TurkishLocale::monthName(2), QString::fromUtf8("Şubat"));
    EXPECT_EQ(TurkishLocale::formatMinutes(605), QStringLiteral("10:05"));
    EXPECT_EQ(TurkishLocale::formatMinutes(-61), QStringLiteral("-01:01"));
    EXPECT_EQ(TurkishLocale::formatNumber(1234567.891, 2), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(TurkishLocale::formatNumber(-12.5, 1), QStringLiteral("-12,5"));
    EXPECT_EQ(TurkishLocale::toUpper(QString::fromUtf8("istanbul ılık")), QString::fromUtf8("İSTANBUL ILIK"));
    EXPECT_EQ(TurkishLocale::parseDate(QStringLiteral("05.03.2024")), QDate(2024, 3, 5));
    EXPECT_EQ(TurkishLocale::parseDate(QStringLiteral("2024-03-05")), QDate(2024, 3, 5));
    EXPECT_FALSE(TurkishLocale::parseDate(QStringLiteral("31.02.2024")).isValid());
    EXPECT_EQ(TurkishLocale::parseTime(QStringLiteral("8:5")), QTime(8, 5));
    EXPECT_FALSE(TurkishLocale::parseTime(QStringLiteral("abc")).isValid());
    EXPECT_EQ(TurkishLocale::formatDateTime(TurkishLocale::parseDateTime(QStringLiteral("01.02.2024 13:04:05"))),
              QStringLiteral("01.02.2024 13:04:05"));
}
