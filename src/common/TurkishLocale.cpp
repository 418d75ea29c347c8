#include "common/TurkishLocale.h"

#include <QLocale>
#include <QRegularExpression>

namespace TurkishLocale {

namespace {
// Index 0 is Sunday, as the day tables of the program count.
const char16_t *const kDayNames[] = {u"Pazar", u"Pazartesi", u"Salı", u"Çarşamba", u"Perşembe", u"Cuma",
                                     u"Cumartesi"};
const char16_t *const kShortDayNames[] = {u"Pzr", u"Pts", u"Sal", u"Çrş", u"Per", u"Cum", u"Cmt"};
const char16_t *const kMonthNames[] = {u"Ocak",   u"Şubat",  u"Mart",    u"Nisan", u"Mayıs", u"Haziran",
                                       u"Temmuz", u"Ağustos", u"Eylül", u"Ekim",  u"Kasım", u"Aralık"};

int sundayFirstIndex(int weekday)
{
    return weekday % 7; // 7 (Sunday) → 0, 1 (Monday) → 1
}
} // namespace

QString dayName(int weekday)
{
    if (weekday < 1 || weekday > 7)
        return {};
    return QString::fromUtf16(kDayNames[sundayFirstIndex(weekday)]);
}

QString shortDayName(int weekday)
{
    if (weekday < 1 || weekday > 7)
        return {};
    return QString::fromUtf16(kShortDayNames[sundayFirstIndex(weekday)]);
}

QString monthName(int month)
{
    if (month < 1 || month > 12)
        return {};
    return QString::fromUtf16(kMonthNames[month - 1]);
}

QString formatDate(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString formatDate(Moment m)
{
    return m.isEmpty() ? QString() : formatDate(m.date());
}

QString formatDateTime(Moment m)
{
    return m.isEmpty() ? QString() : formatDate(m.date()) + QLatin1Char(' ') + formatLongTime(m);
}

QString formatTime(Moment m)
{
    return QStringLiteral("%1:%2").arg(m.hour(), 2, 10, QLatin1Char('0')).arg(m.minute(), 2, 10, QLatin1Char('0'));
}

QString formatLongTime(Moment m)
{
    return formatTime(m) + QStringLiteral(":%1").arg(m.second(), 2, 10, QLatin1Char('0'));
}

QString formatMinutes(qint64 minutes)
{
    const bool negative = minutes < 0;
    const qint64 a = negative ? -minutes : minutes;
    return (negative ? QStringLiteral("-") : QString())
        + QStringLiteral("%1:%2").arg(a / 60, 2, 10, QLatin1Char('0')).arg(a % 60, 2, 10, QLatin1Char('0'));
}

QString formatNumber(double value, int decimals)
{
    QString s = QLocale::c().toString(value, 'f', decimals);
    // Build the grouping ourselves so the result never depends on ICU data.
    const bool negative = s.startsWith(QLatin1Char('-'));
    if (negative)
        s.remove(0, 1);
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    QString whole = dot < 0 ? s : s.left(dot);
    const QString frac = dot < 0 ? QString() : s.mid(dot + 1);
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char('.'));
    return (negative ? QStringLiteral("-") : QString()) + whole + (frac.isEmpty() ? QString() : QLatin1Char(',') + frac);
}

QDate parseDate(const QString &text)
{
    static const QRegularExpression dotted(QStringLiteral("^\\s*(\\d{1,2})[./](\\d{1,2})[./](\\d{4})\\s*$"));
    static const QRegularExpression iso(QStringLiteral("^\\s*(\\d{4})-(\\d{1,2})-(\\d{1,2})\\s*$"));
    if (const auto m = dotted.match(text); m.hasMatch())
        return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (const auto m = iso.match(text); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return {};
}

QTime parseTime(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return {};
    return QTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
}

Moment parseDateTime(const QString &text)
{
    const QString t = text.trimmed();
    const qsizetype space = t.indexOf(QLatin1Char(' '));
    const QDate date = parseDate(space < 0 ? t : t.left(space));
    if (!date.isValid())
        return {};
    if (space < 0)
        return Moment::fromDate(date);
    const QTime time = parseTime(t.mid(space + 1));
    if (!time.isValid())
        return {};
    return Moment::fromDateTime(date, time);
}

QString toUpper(const QString &text)
{
    QString s = text;
    s.replace(QChar(u'i'), QChar(u'İ'));
    s.replace(QChar(u'ı'), QChar(u'I'));
    return s.toUpper();
}

QString applicationTitle()
{
    return QStringLiteral("VESK Personel Devam Kontrol " VESK_VERSION);
}

} // namespace TurkishLocale
