#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <compare>
#include <cstdint>

// A point in time as whole seconds since 1899-12-30 00:00; 0 means "empty".
// Every duration in the timesheet is whole minutes, so the helpers here are
// about days, times of day and the minutes of spans.
class Moment
{
public:
    static constexpr std::int64_t SecondsPerDay = 86400;

    constexpr Moment() = default;
    static constexpr Moment fromSeconds(std::int64_t seconds) { return Moment(seconds); }
    static Moment fromDate(const QDate &date);
    static Moment fromDateTime(const QDate &date, const QTime &time);
    static Moment fromDateTime(const QDateTime &dateTime);
    // Day number (days since 1899-12-30) plus seconds of the day.
    static constexpr Moment fromDayAndSeconds(std::int64_t day, std::int64_t secondsOfDay)
    {
        return Moment(day * SecondsPerDay + secondsOfDay);
    }
    static constexpr Moment fromDayAndMinutes(std::int64_t day, std::int64_t minutesOfDay)
    {
        return Moment(day * SecondsPerDay + minutesOfDay * 60);
    }

    // Storage text "YYYY-MM-DD HH:MM:SS" (or "YYYY-MM-DD"); empty text or
    // anything unreadable gives the empty moment.
    static Moment fromStorageText(const QString &text);
    QString toStorageText() const;     // "YYYY-MM-DD HH:MM:SS", empty when empty
    QString toStorageDateText() const; // "YYYY-MM-DD", empty when empty

    constexpr bool isEmpty() const { return m_seconds == 0; }
    constexpr std::int64_t seconds() const { return m_seconds; }

    // Whole days since 1899-12-30 (floor), the day at 00:00, the time of day.
    constexpr std::int64_t dayNumber() const { return floorDiv(m_seconds, SecondsPerDay); }
    constexpr Moment startOfDay() const { return Moment(dayNumber() * SecondsPerDay); }
    constexpr std::int64_t secondsOfDay() const { return m_seconds - dayNumber() * SecondsPerDay; }
    constexpr int minutesOfDay() const { return int(secondsOfDay() / 60); }
    constexpr int hour() const { return int(secondsOfDay() / 3600); }
    constexpr int minute() const { return int(secondsOfDay() / 60 % 60); }
    constexpr int second() const { return int(secondsOfDay() % 60); }
    // The minute value of a moment: whole days × 1440 + hours × 60 + minutes.
    constexpr std::int64_t totalMinutes() const { return floorDiv(m_seconds, 60); }

    QDate date() const;
    QTime time() const;
    QDateTime toDateTime() const;
    // 1 = Monday … 7 = Sunday; 0 for the empty moment.
    int weekday() const;

    constexpr Moment addSeconds(std::int64_t s) const { return Moment(m_seconds + s); }
    constexpr Moment addMinutes(std::int64_t m) const { return Moment(m_seconds + m * 60); }
    constexpr Moment addDays(std::int64_t d) const { return Moment(m_seconds + d * SecondsPerDay); }
    // Same day, seconds dropped.
    constexpr Moment withoutSeconds() const { return Moment(m_seconds - floorMod(m_seconds, 60)); }

    // Minutes of the span to → from, keeping its sign, seconds dropped toward zero.
    static constexpr std::int64_t minutesBetween(Moment from, Moment to)
    {
        return (to.m_seconds - from.m_seconds) / 60;
    }

    constexpr auto operator<=>(const Moment &) const = default;

private:
    constexpr explicit Moment(std::int64_t seconds) : m_seconds(seconds) {}
    static constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b)
    {
        return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
    }
    static constexpr std::int64_t floorMod(std::int64_t a, std::int64_t b) { return a - floorDiv(a, b) * b; }

    std::int64_t m_seconds = 0;
};
