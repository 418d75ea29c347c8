#pragma once

#include <QString>

#include <cmath>
#include <compare>
#include <cstdint>

// A fixed-point amount with four decimals, held as a count of ten-thousandths.
// From floating point it rounds to nearest, ties to even; multiplication and
// division truncate toward zero, as the wage rules expect.
class Money
{
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Money() = default;
    static constexpr Money fromUnits(std::int64_t tenThousandths) { return Money(tenThousandths); }
    static Money fromDouble(double value)
    {
        return Money(static_cast<std::int64_t>(std::nearbyint(value * double(Scale))));
    }
    // Parses "1234,5678" or "1234.5678" (optional sign); false when unreadable.
    static bool fromText(const QString &text, Money *out);

    constexpr std::int64_t units() const { return m_units; }
    double toDouble() const { return double(m_units) / double(Scale); }
    // "1234.5000" style, four decimals, "." separator (storage and logs).
    QString toPlainText() const;

    constexpr Money operator+(Money o) const { return Money(m_units + o.m_units); }
    constexpr Money operator-(Money o) const { return Money(m_units - o.m_units); }
    constexpr Money operator-() const { return Money(-m_units); }
    constexpr Money &operator+=(Money o) { m_units += o.m_units; return *this; }
    constexpr Money &operator-=(Money o) { m_units -= o.m_units; return *this; }
    // Money × whole number is exact.
    constexpr Money timesInt(std::int64_t n) const { return Money(m_units * n); }
    // Money × Money and Money ÷ whole number truncate toward zero.
    constexpr Money times(Money o) const { return Money(m_units * o.m_units / Scale); }
    constexpr Money dividedBy(std::int64_t n) const { return n == 0 ? Money() : Money(m_units / n); }

    constexpr auto operator<=>(const Money &) const = default;

private:
    constexpr explicit Money(std::int64_t units) : m_units(units) {}
    std::int64_t m_units = 0;
};
