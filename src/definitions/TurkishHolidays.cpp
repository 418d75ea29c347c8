#include "definitions/TurkishHolidays.h"

#include <algorithm>

namespace {
enum class Feast { Ramazan, Kurban };

struct FeastStart
{
    int year, month, day;
    Feast feast;
};

// First days of the religious holidays in Turkey, from the calendar of the
// Presidency of Religious Affairs (2033 has two Ramazan Bayramı).
constexpr FeastStart kFeasts[] = {
    {2020, 5, 24, Feast::Ramazan},  {2020, 7, 31, Feast::Kurban},  {2021, 5, 13, Feast::Ramazan},
    {2021, 7, 20, Feast::Kurban},   {2022, 5, 2, Feast::Ramazan},  {2022, 7, 9, Feast::Kurban},
    {2023, 4, 21, Feast::Ramazan},  {2023, 6, 28, Feast::Kurban},  {2024, 4, 10, Feast::Ramazan},
    {2024, 6, 16, Feast::Kurban},   {2025, 3, 30, Feast::Ramazan}, {2025, 6, 6, Feast::Kurban},
    {2026, 3, 20, Feast::Ramazan},  {2026, 5, 27, Feast::Kurban},  {2027, 3, 9, Feast::Ramazan},
    {2027, 5, 16, Feast::Kurban},   {2028, 2, 26, Feast::Ramazan}, {2028, 5, 5, Feast::Kurban},
    {2029, 2, 14, Feast::Ramazan},  {2029, 4, 24, Feast::Kurban},  {2030, 2, 4, Feast::Ramazan},
    {2030, 4, 13, Feast::Kurban},   {2031, 1, 24, Feast::Ramazan}, {2031, 4, 2, Feast::Kurban},
    {2032, 1, 14, Feast::Ramazan},  {2032, 3, 22, Feast::Kurban},  {2033, 1, 2, Feast::Ramazan},
    {2033, 3, 11, Feast::Kurban},   {2033, 12, 23, Feast::Ramazan}, {2034, 3, 1, Feast::Kurban},
    {2034, 12, 12, Feast::Ramazan}, {2035, 2, 18, Feast::Kurban},  {2035, 12, 1, Feast::Ramazan},
};

void addFeast(QList<TurkishHolidays::Day> &days, int year, const QDate &first, Feast feast)
{
    const QString name = feast == Feast::Ramazan ? QStringLiteral("Ramazan Bayramı") : QStringLiteral("Kurban Bayramı");
    const int length = feast == Feast::Ramazan ? 3 : 4;
    // An eve or last days falling into the next or previous year belong there.
    const auto add = [&](const QDate &d, int tip, const QString &text) {
        if (d.year() == year)
            days.append({d, tip, text});
    };
    add(first.addDays(-1), 3, name + QStringLiteral(" Arifesi"));
    for (int i = 0; i < length; ++i)
        add(first.addDays(i), 2, name);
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
    // Feasts near the turn of the year may reach into it from the next or
    // previous year's table entries.
    for (const FeastStart &f : kFeasts)
        if (f.year >= year - 1 && f.year <= year + 1)
            addFeast(days, year, QDate(f.year, f.month, f.day), f.feast);
    // A day holds one holiday: the fixed national day listed first wins.
    QList<Day> unique;
    for (const Day &d : days) {
        const bool taken = std::any_of(unique.begin(), unique.end(), [&d](const Day &u) { return u.date == d.date; });
        if (!taken)
            unique.append(d);
    }
    std::stable_sort(unique.begin(), unique.end(), [](const Day &a, const Day &b) { return a.date < b.date; });
    return unique;
}
