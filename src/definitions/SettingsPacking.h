#pragma once

#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>

// The packed fields of a timesheet settings record (`Ayarlar`) and what they
// hold. Several integer fields keep two values as high × 100 + low; the
// option fields are bit sets; the annual-leave tables are twelve digits of a
// currency value. The settings window and the computation's reader both go
// through this one place.
namespace SettingsPacking {

// The raw packed fields as stored.
struct Packed
{
    int GirCikTol = 0;
    int Secenekler = 0;
    int Shift = 0;
    int HHT = 0;
    int SSKGun = 0;
    int ViziteRaporTumu = 0;
    std::int64_t NormYilHak = 0; // integer part of the currency value
    std::int64_t SenYilHak = 0;
};

// `Secenekler` bits.
enum Option : int {
    FirstRoundingIn = 1,
    FirstRoundingOut = 2,
    DayRounding = 4,
    DoubleAbsence = 8,
    FirstRestDayAfterHiring = 16,
    LastRounding = 32,
    StayCheck = 64,
    HourRounding = 128,
};
// `Shift` bits ("Normale Kaydırma").
enum Completion : int { DailyCompletion = 1, WeeklyCompletion = 2, MonthlyCompletion = 4 };
// Weekly rest-day rules of `HHT`.
enum RestDayRule : int {
    NormalHours = 1,
    NormalAndOvertimeHours = 2,
    NoAbsence = 4,
    NormalHoursAndNoAbsence = 8,
    Always = 16,
    Never = 32,
};

struct Entitlement
{
    int years = 0;
    int days = 0;
};
using EntitlementTable = std::array<Entitlement, 3>;

// What the settings page shows.
struct Unpacked
{
    int lastEntryStep = 0; // "Son Yuvarlama" 15..60
    int lastExitStep = 0;
    int options = 0; // Option bits
    int completion = 0; // Completion bits
    int restDayRule = 0;
    int restDayHours = 0; // 0..99
    bool sskAlways = false;
    bool sskMonthDays = false;
    int sskDays = 0; // 0..99
    bool visitAOn = false;
    int visitA = 0; // 0..99
    bool visitBOn = false;
    int visitB = 0; // 0..99
    EntitlementTable lawLeave{};
    EntitlementTable unionLeave{};
};

Unpacked decode(const Packed &packed);
// Parts that must stay below 100 are cut into 0..99, so a part can never
// reach into its neighbour.
Packed encode(const Unpacked &values);

// The two parts of "high × 100 + low".
inline int high(int packed) { return packed / 100; }
inline int low(int packed) { return packed % 100; }

// Annual-leave tables: twelve digits y1 d1 y2 d2 y3 d3; zero gives the
// defaults, as does a pair that cannot be read.
EntitlementTable decodeEntitlement(std::int64_t packed, const EntitlementTable &defaults);
std::int64_t encodeEntitlement(const EntitlementTable &table);
const EntitlementTable &lawDefaults();   // 1/14, 5/21, 10/28
const EntitlementTable &unionDefaults(); // 1/21, 5/27, 15/31

// Sick-visit conversion of `ViziteRaporTumu`.
struct SickVisit
{
    bool aOn = false;
    int a = 0;
    bool bOn = false;
    int b = 0;
};
SickVisit decodeSickVisit(int packed);

// "Son Yuvarlama" steps of `GirCikTol` (exit × 100 + entry).
struct LastRoundingSteps
{
    int entry = 0;
    int exit = 0;
};
LastRoundingSteps decodeLastRounding(int packed);

// Weekly rest-day rule of `HHT` (rule × 100 + hours).
struct RestDay
{
    int rule = 0; // RestDayRule
    int hours = 0;
};
RestDay decodeRestDay(int packed);

// Insured days of `SSKGun` (switches × 100 + days).
struct InsuredDays
{
    bool always = false;
    bool monthDays = false; // the period's calendar days, February excepted
    int days = 0;
};
InsuredDays decodeInsuredDays(int packed);

// The packed fields of a stored row (field name → value), and back.
Packed fromRow(const QVariantMap &row);
QVariantMap toRow(const Packed &packed);

// Every field of a new settings record that the window sets, before the
// number and name: rounding, rest-day rule, stay-inside limits, insurance
// days, leave conversion and the wage choices.
QVariantMap newRecordDefaults();
// The packed values of a new record (GirCikTol 1515, HHT 145, SSKGun 230,
// ViziteRaporTumu 210, …); "Saat Yuvarlama", "Normale Kaydırma" and the leave
// tables come from `shown`, the record shown before the insert.
Unpacked newRecordValues(const Unpacked &shown);

} // namespace SettingsPacking
