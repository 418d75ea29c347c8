#include "common/Money.h"

#include <limits>

bool Money::fromText(const QString &text, Money *out)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty())
        return false;
    bool negative = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negative = t.startsWith(QLatin1Char('-'));
        t.remove(0, 1);
    }
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? t : t.left(dot);
    QString frac = dot < 0 ? QString() : t.mid(dot + 1);
    if (whole.isEmpty() && frac.isEmpty())
        return false;
    bool ok = true;
    const std::int64_t w = whole.isEmpty() ? 0 : whole.toLongLong(&ok);
    // Past the largest whole amount the units would wrap around.
    if (!ok || w < 0 || w > std::numeric_limits<std::int64_t>::max() / Scale)
        return false;
    std::int64_t f = 0;
    if (!frac.isEmpty()) {
        // Digits past the fourth decimal round half to even.
        const QString kept = frac.left(4).leftJustified(4, QLatin1Char('0'));
        f = kept.toLongLong(&ok);
        if (!ok || f < 0)
            return false;
        const QString rest = frac.mid(4);
        for (QChar c : rest)
            if (!c.isDigit())
                return false;
        if (!rest.isEmpty()) {
            const bool half = rest.at(0) == QLatin1Char('5') && rest.mid(1).count(QLatin1Char('0')) == rest.size() - 1;
            if (rest.at(0) > QLatin1Char('5') || (rest.at(0) == QLatin1Char('5') && !half) || (half && (f % 2 == 1)))
                ++f;
        }
    }
    if (w == std::numeric_limits<std::int64_t>::max() / Scale && f > std::numeric_limits<std::int64_t>::max() % Scale)
        return false;
    const std::int64_t units = w * Scale + f;
    *out = Money(negative ? -units : units);
    return true;
}

QString Money::toPlainText() const
{
    const std::int64_t a = m_units < 0 ? -m_units : m_units;
    return (m_units < 0 ? QStringLiteral("-") : QString()) + QString::number(a / Scale) + QLatin1Char('.')
        + QStringLiteral("%1").arg(a % Scale, 4, 10, QLatin1Char('0'));
}
