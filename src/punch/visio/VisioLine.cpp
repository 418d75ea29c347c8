/*
 * Converts between the Visio line protocol's text lines and values: replies, punch log lines and
 * comma-separated finger data. Each parse function returns nothing for a line that does not match
 * its shape, and each format function writes the shape its parse function reads.
 */
#include "punch/visio/VisioLine.h"

#include <QRegularExpression>

namespace VisioLine {

QStringList words(const QString &line)
{
    // Only spaces separate words and empty parts are skipped, so "OK  a" gives ["OK", "a"]; tabs
    // stay inside words.
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

std::optional<Reply> parseReply(const QString &line)
{
    // Trimming first drops surrounding whitespace such as a trailing "\r", so "OK\r" still reads
    // as OK.
    const QStringList w = words(line.trimmed());
    if (w.isEmpty())
        return std::nullopt;
    Reply r;
    if (w[0] == QStringLiteral("OK")) {
        r.ok = true;
        r.words = w.mid(1);
        return r;
    }
    // A bare "ERR" with no code falls through to nothing. `ok` stays false for ERR replies.
    if (w[0] == QStringLiteral("ERR") && w.size() >= 2) {
        bool isNumber = false;
        // "ERR 4 bad arg" gives code 4 and words ["bad", "arg"]; "ERR x" gives nothing.
        r.code = w[1].toInt(&isNumber);
        if (!isNumber)
            return std::nullopt;
        r.words = w.mid(2);
        return r;
    }
    return std::nullopt;
}

QString ok(const QStringList &w)
{
    // No words gives "OK" with no trailing space; ["a","b"] gives "OK a b".
    return w.isEmpty() ? QStringLiteral("OK") : QStringLiteral("OK ") + w.join(QLatin1Char(' '));
}

QString error(int code, const QString &text)
{
    // The trim removes the trailing space when text is empty: error(4, "") gives "ERR 4".
    return QStringLiteral("ERR %1 %2").arg(code).arg(text).trimmed();
}

QString formatPunch(const TerminalLogRecord &p)
{
    // Date and time fields are zero-padded, so month 3 prints as "03" and year 7 as "0007".
    return QStringLiteral("%1 %2-%3-%4 %5:%6:%7 %8 %9")
        .arg(p.enrolment)
        .arg(p.year, 4, 10, QLatin1Char('0'))
        .arg(p.month, 2, 10, QLatin1Char('0'))
        .arg(p.day, 2, 10, QLatin1Char('0'))
        .arg(p.hour, 2, 10, QLatin1Char('0'))
        .arg(p.minute, 2, 10, QLatin1Char('0'))
        .arg(p.second, 2, 10, QLatin1Char('0'))
        .arg(p.verifyMode)
        .arg(p.inOutMode);
}

std::optional<TerminalLogRecord> parsePunch(const QString &line)
{
    // Built once. Fields need exactly one space between them, and only digit counts are checked,
    // so month "3" and "03" both match.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,18}) (\\d{4})-(\\d{1,2})-(\\d{1,2}) (\\d{1,2}):(\\d{1,2}):(\\d{1,2}) (\\d{1,3}) (\\d{1,3})\\s*$"));
    const QRegularExpressionMatch m = pattern.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    TerminalLogRecord r;
    // At most 18 digits always fits in qint64, so toLongLong cannot overflow here.
    r.enrolment = m.captured(1).toLongLong();
    r.year = m.captured(2).toInt();
    r.month = m.captured(3).toInt();
    r.day = m.captured(4).toInt();
    r.hour = m.captured(5).toInt();
    r.minute = m.captured(6).toInt();
    r.second = m.captured(7).toInt();
    r.verifyMode = m.captured(8).toInt();
    r.inOutMode = m.captured(9).toInt();
    return r;
}

QString formatValues(const QList<qint32> &values)
{
    QStringList parts;
    parts.reserve(values.size());
    for (qint32 v : values)
        parts.append(QString::number(v));
    // {1, -2, 3} gives "1,-2,3".
    return parts.join(QLatin1Char(','));
}

std::optional<QList<qint32>> parseValues(const QString &text)
{
    // Empty parts are kept, so "1,,2" yields an empty entry that fails toInt and rejects the whole
    // text.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != FingerValues)
        return std::nullopt;
    QList<qint32> values;
    values.reserve(FingerValues);
    for (const QString &part : parts) {
        bool ok = false;
        const qint32 v = part.toInt(&ok);
        if (!ok)
            return std::nullopt;
        values.append(v);
    }
    return values;
}

} // namespace VisioLine
