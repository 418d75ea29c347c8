#include "definitions/SettingsPacking.h"
#include "definitions/ShiftOptions.h"

#include <gtest/gtest.h>

using namespace SettingsPacking;

TEST(SettingsPacking, RoundTripOfEveryPackedField)
{
    struct Case
    {
        Packed packed;
    };
    const Packed cases[] = {
        {1515, 115, 0, 145, 230, 210, 11405211028, 12105271531},
        {3045, 255, 7, 840, 130, 31020, 0, 0},
        {6015, 0, 4, 1600, 0, 20599, 10203040506, 990099},
    };
    for (const Packed &p : cases) {
        const Unpacked u = decode(p);
        const Packed back = encode(u);
        EXPECT_EQ(back.GirCikTol, p.GirCikTol);
        EXPECT_EQ(back.Secenekler, p.Secenekler);
        EXPECT_EQ(back.Shift, p.Shift);
        EXPECT_EQ(back.HHT, p.HHT);
        EXPECT_EQ(back.SSKGun, p.SSKGun);
        EXPECT_EQ(back.ViziteRaporTumu, p.ViziteRaporTumu);
        // Zero leave tables show (and store) the defaults.
        EXPECT_EQ(back.NormYilHak, p.NormYilHak == 0 ? 11405211028 : p.NormYilHak);
        EXPECT_EQ(back.SenYilHak, p.SenYilHak == 0 ? 12105271531 : p.SenYilHak);
    }
}

TEST(SettingsPacking, PartsOfTheExamples)
{
    const Unpacked u = decode({1530, 0, 0, 145, 230, 30210, 11405211028, 0});
    EXPECT_EQ(u.lastEntryStep, 30);
    EXPECT_EQ(u.lastExitStep, 15);
    EXPECT_EQ(u.restDayRule, NormalHours);
    EXPECT_EQ(u.restDayHours, 45);
    EXPECT_FALSE(u.sskAlways);
    EXPECT_TRUE(u.sskMonthDays);
    EXPECT_EQ(u.sskDays, 30);
    EXPECT_TRUE(u.visitAOn);
    EXPECT_TRUE(u.visitBOn);
    EXPECT_EQ(u.visitA, 2);
    EXPECT_EQ(u.visitB, 10);
    EXPECT_EQ(u.lawLeave[0].years, 1);
    EXPECT_EQ(u.lawLeave[0].days, 14);
    EXPECT_EQ(u.lawLeave[2].years, 10);
    EXPECT_EQ(u.lawLeave[2].days, 28);
    EXPECT_EQ(u.unionLeave[2].years, 15);
    EXPECT_EQ(u.unionLeave[2].days, 31);
}

TEST(SettingsPacking, PartsAboveTwoDigitsNeverReachTheirNeighbour)
{
    Unpacked u = decode({});
    u.restDayRule = NormalAndOvertimeHours;
    u.restDayHours = 145;
    u.sskMonthDays = true;
    u.sskDays = 250;
    u.visitA = 123;
    u.visitB = 100;
    u.lawLeave[0] = {101, 214};
    const Packed p = encode(u);
    EXPECT_EQ(high(p.HHT), NormalAndOvertimeHours);
    EXPECT_EQ(high(p.SSKGun), 2);
    EXPECT_EQ(decodeSickVisit(p.ViziteRaporTumu).a, 99);
    EXPECT_FALSE(decodeSickVisit(p.ViziteRaporTumu).aOn);
    EXPECT_EQ(decode(p).lawLeave[0].years, 1); // taken modulo 100
    EXPECT_EQ(decode(p).lawLeave[0].days, 14);
}

TEST(SettingsPacking, NewRecordDefaults)
{
    Unpacked shown = decode({3030, HourRounding | DayRounding, DailyCompletion, 1600, 110, 0, 10203040506, 0});
    const Packed p = encode(newRecordValues(shown));
    EXPECT_EQ(p.GirCikTol, 1515);
    EXPECT_EQ(p.HHT, 145);
    EXPECT_EQ(p.SSKGun, 230);
    EXPECT_EQ(p.ViziteRaporTumu, 210);
    // Day rounding and double absence off; hour rounding, completion and
    // the leave tables carry over from the record shown.
    EXPECT_EQ(p.Secenekler,
              HourRounding | LastRounding | FirstRoundingIn | FirstRoundingOut | StayCheck | FirstRestDayAfterHiring);
    EXPECT_EQ(p.Shift, DailyCompletion);
    EXPECT_EQ(p.NormYilHak, 10203040506);

    const QVariantMap row = newRecordDefaults();
    const std::pair<const char *, QVariant> expected[] = {
        {"Giris0", 5},       {"Giris15", 20},      {"Giris30", 35},       {"Giris45", 50},
        {"Cikis15", 10},     {"Cikis30", 25},      {"Cikis45", 40},       {"Cikis60", 55},
        {"Fz1UcrSec", 1},    {"Fz4UcrSec", 1},     {"PrmUcrSec", 1},      {"IznUcrSec", 1},
        {"Fazla1Ucret", 0},  {"Fz3UcrOran", 0.0},  {"BirGunSaat", QStringLiteral("07:30:00")},
        {"IcerdeMax", QStringLiteral("1899-12-30 14:00:00")}, {"IcerdeMin", QStringLiteral("1899-12-30 00:03:00")},
    };
    for (const auto &[name, value] : expected)
        EXPECT_EQ(row.value(QString::fromLatin1(name)), value) << name;
}

TEST(SettingsPacking, RowsCarryTheLeaveTablesAsWholeCurrency)
{
    const Packed p{1515, 115, 0, 145, 230, 210, 11405211028, 12105271531};
    const QVariantMap row = toRow(p);
    EXPECT_EQ(row.value(QStringLiteral("NormYilHak")).toLongLong(), 11405211028LL * 10000);
    const Packed back = fromRow(row);
    EXPECT_EQ(back.NormYilHak, p.NormYilHak);
    EXPECT_EQ(back.SenYilHak, p.SenYilHak);
    EXPECT_EQ(back.ViziteRaporTumu, 210);
}

TEST(ShiftOptions, BoxesAndBits)
{
    const bool boxes[8] = {true, false, false, true, false, false, true, true};
    const int packed = ShiftOptions::pack(boxes);
    EXPECT_EQ(packed, 1 + 8 + 64 + 128);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ShiftOptions::isSet(packed, i), boxes[i]) << i;
    EXPECT_EQ(ShiftOptions::captions().size(), 8);
}
