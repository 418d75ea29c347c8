/*
 * Builds the public holidays of one calendar year. The fixed national days are listed first. If
 * the year has a row in the religious table, each feast is then appended through addFeast, with
 * its half-day eve in front. A last pass keeps only the first entry for each date, so on a clash a
 * fixed day beats a feast day and an earlier feast entry beats a later one.
 */
#include "timesheet/demo/TurkishHolidays.h"

#include <algorithm>

namespace {
// One row per supported year; a year without a row gets no religious holidays at all.
struct ReligiousYear
{
    int year;
    int ramazanMonth, ramazanDay; // first day of Ramazan Bayramı
    int kurbanMonth, kurbanDay;   // first day of Kurban Bayramı
};

// First days as announced by the Presidency of Religious Affairs.
constexpr ReligiousYear kReligious[] = {
    {2022, 5, 2, 7, 9},   {2023, 4, 21, 6, 28}, {2024, 4, 10, 6, 16},
    {2025, 3, 30, 6, 6},  {2026, 3, 20, 5, 27}, {2027, 3, 9, 5, 16},
};

// Appends the eve (the day before `first`, tip 3, with " Arifesi" added to the name), then
// `length` full religious days (tip 2) from `first` on. For example, Ramazan 2024 with first 10
// April and length 3 gives the eve on 9 April, then 10, 11 and 12 April.
void addFeast(QList<TurkishHolidays::Day> &days, const QDate &first, int length, const QString &name)
{
    days.append({first.addDays(-1), 3, name + QStringLiteral(" Arifesi")});
    for (int i = 0; i < length; ++i)
        days.append({first.addDays(i), 2, name});
}
} // namespace

QList<TurkishHolidays::Day> TurkishHolidays::ofYear(int year)
{
    QList<Day> days = {
        {QDate(year, 1, 1), 0, QStringLiteral("Yılbaşı")},
        {QDate(year, 4, 23), 0, QStringLiteral("Ulusal Egemenlik ve Çocuk")},
        {QDate(year, 5, 1), 0, QStringLiteral("Emek ve Dayanışma Günü")},
        {QDate(year, 5, 19), 0, QStringLiteral("Gençlik ve Spor Bayramı")},
        {QDate(year, 7, 15), 0, QStringLiteral("Demokrasi ve Milli Birlik")},
        {QDate(year, 8, 30), 0, QStringLiteral("Zafer Bayramı")},
        {QDate(year, 10, 28), 1, QStringLiteral("Cumhuriyet Bayramı Arifes")},
        {QDate(year, 10, 29), 0, QStringLiteral("Cumhuriyet Bayramı")},
    };
    for (const ReligiousYear &r : kReligious) {
        if (r.year != year)
            continue;
        // Ramazan Bayramı is three days and Kurban Bayramı four; each gets one eve, so a listed
        // year adds up to nine entries before duplicates are dropped.
        addFeast(days, QDate(year, r.ramazanMonth, r.ramazanDay), 3, QStringLiteral("Ramazan Bayramı"));
        addFeast(days, QDate(year, r.kurbanMonth, r.kurbanDay), 4, QStringLiteral("Kurban Bayramı"));
    }
    // A day holds one holiday: the fixed national day listed first wins.
    QList<Day> unique;
    // Keeps the order and keeps the first entry for each date. In 2022 the Ramazan eve falls on 1
    // May, so the Emek ve Dayanışma day with tip 0 stays. In 2027 Kurban runs 16–19 May, so 19 May
    // stays the Gençlik ve Spor day.
    for (const Day &d : days) {
        const bool taken = std::any_of(unique.begin(), unique.end(), [&d](const Day &u) { return u.date == d.date; });
        if (!taken)
            unique.append(d);
    }
    return unique;
}
