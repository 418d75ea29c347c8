#include "reports/engine/ReportFormat.h"

#include "common/TurkishLocale.h"

namespace ReportFormat {

namespace {
const QString kDots = QStringLiteral("..   ..");

QString twoPart(qint64 minutes, int hourWidth)
{
    const bool negative = minutes < 0;
    const qint64 a = negative ? -minutes : minutes;
    return (negative ? QStringLiteral("-") : QString())
        + QStringLiteral("%1:%2").arg(a / 60, hourWidth, 10, QLatin1Char(hourWidth == 4 ? ' ' : '0'))
              .arg(a % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

qint64 hoursHundred(qint64 minutes)
{
    return minutes / 60 * 100 + minutes % 60;
}

QString clock(qint64 minutes)
{
    return twoPart(minutes, 2);
}

QString clockOrDots(qint64 minutes)
{
    return minutes == 0 ? kDots : clock(minutes);
}

QString hoursOrDots(qint64 minutes)
{
    return minutes == 0 ? QStringLiteral(".. ..") : twoPart(minutes, 2);
}

QString summaryHours(qint64 minutes)
{
    return twoPart(minutes, 4);
}

QString daysOrDots(qint64 days)
{
    return days == 0 ? QStringLiteral("..") : QString::number(days);
}

QString money(Money amount)
{
    // Two decimals, half away from zero, from the exact ten-thousandths.
    const qint64 units = amount.units();
    const bool negative = units < 0;
    const qint64 a = negative ? -units : units;
    const qint64 cents = (a + 50) / 100;
    QString whole = QString::number(cents / 100);
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char('.'));
    return (negative ? QStringLiteral("-") : QString()) + whole + QLatin1Char(',')
        + QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
}

QString moneyOrDots(Money amount)
{
    return amount.units() == 0 ? kDots : money(amount);
}

QString textOrBlank(const QString &text)
{
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

QString sskFlag(qint64 flag)
{
    return flag != 0 ? QStringLiteral("+") : QStringLiteral("-");
}

QString shortDay(int gun)
{
    static const char16_t *const names[] = {u"", u"Ptsi", u"Salı", u"Çarş", u"Perş", u"Cuma", u"Ctsi", u"Pazr"};
    return gun >= 0 && gun <= 7 ? QString::fromUtf16(names[gun]) : QString();
}

QString dayMonth(const QDate &date)
{
    if (!date.isValid())
        return {};
    return QStringLiteral("%1 %2").arg(date.day(), 2, 10, QLatin1Char('0')).arg(TurkishLocale::monthName(date.month()));
}

QString dayType(int gunTip)
{
    static const char16_t *const names[] = {u"", u"Resmi Tatil", u"Akdi Tatil", u"Hafta Tatili",
                                            u"Devamsız", u"Tek Kayıt", u"Fazla Mesai"};
    return gunTip >= 0 && gunTip <= 6 ? QString::fromUtf16(names[gunTip]) : QString();
}

QString correctionMark(qint64 duz)
{
    return duz == 10 ? QStringLiteral("*") : QStringLiteral(" ");
}

quint32 dayColour(qint64 gunTip2)
{
    if (gunTip2 >= 16 && gunTip2 <= 31)
        return 0xff408080;
    if (gunTip2 >= 32 && gunTip2 <= 47)
        return 0xff800000;
    if (gunTip2 >= 64 && gunTip2 <= 79)
        return 0xff000080;
    if (gunTip2 >= 128 && gunTip2 <= 143)
        return 0xffff0000;
    return 0xff000000;
}

QString clockOrBlank(qint64 minutes)
{
    return minutes == 0 ? QString() : clock(minutes);
}

QString clockOrDashes(qint64 minutes)
{
    return minutes == 0 ? QStringLiteral("--:--") : clock(minutes);
}

QString dateMinute(Moment m)
{
    return m.isEmpty() ? QString() : TurkishLocale::formatDate(m.date()) + QLatin1Char(' ') + TurkishLocale::formatTime(m);
}

} // namespace ReportFormat
