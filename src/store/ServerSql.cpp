/*
 * Turns SQLite-flavoured SQL into text PostgreSQL accepts in one left-to-right scan. String
 * literals are copied untouched, quoted names are folded and requoted, numbers are copied whole,
 * and each bare word is checked against a short list. INSERT OR, BEGIN, COLLATE and WHERE look
 * ahead at the following words and may consume them; other words are rewritten alone. INSERT OR
 * IGNORE only sets a flag, and ON CONFLICT DO NOTHING is then appended after the whole text.
 */
#include "store/ServerSql.h"

#include "common/VeskError.h"

#include <QRegularExpression>

namespace ServerSql {

QString foldIdentifier(const QString &name)
{
    // Only A to Z change: 'ÜCRET' gives 'Ücret'.
    QString folded = name;
    for (QChar &c : folded)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return folded;
}

namespace {
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

bool wordIs(const QString &word, const char *expected)
{
    return word.compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
}

// The next word after position `at` (skipping blanks), or empty.
QString peekWord(const QString &sql, qsizetype at)
{
    while (at < sql.size() && sql.at(at).isSpace())
        ++at;
    qsizetype end = at;
    while (end < sql.size() && isWordChar(sql.at(end)))
        ++end;
    return sql.mid(at, end - at);
}

// Skips blanks and one word after `at`; the position after it.
qsizetype skipWord(const QString &sql, qsizetype at)
{
    while (at < sql.size() && sql.at(at).isSpace())
        ++at;
    while (at < sql.size() && isWordChar(sql.at(at)))
        ++at;
    return at;
}
// "WHERE 0" or "WHERE 1" standing alone (not "WHERE 1 = 1").
bool isBareTruth(const QString &sql, qsizetype at)
{
    // Matches ' 1' at the end, ' 0)' and ' 1 AND x', but not ' 1 = 1' or ' 10', so only a digit
    // standing alone is rewritten.
    static const QRegularExpression bare(QStringLiteral("^\\s+[01](\\s*$|\\s*\\)|\\s+[A-Za-z])"));
    return bare.match(QStringView(sql).mid(at)).hasMatch();
}
} // namespace

QString translate(const QString &sql)
{
    QString out;
    out.reserve(sql.size() + 32);
    bool ignoreConflicts = false;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'')) {
            // A string literal, '' inside it is a quote.
            qsizetype end = i + 1;
            while (end < n) {
                if (sql.at(end) == QLatin1Char('\'')) {
                    if (end + 1 < n && sql.at(end + 1) == QLatin1Char('\'')) {
                        end += 2;
                        continue;
                    }
                    break;
                }
                ++end;
            }
            // An unterminated literal leaves end at n, and the rest of the text is copied as it
            // is.
            out += QStringView(sql).mid(i, end + 1 - i);
            i = end + 1;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('[') || c == QLatin1Char('`')) {
            // Brackets, backticks and double quotes all yield one folded, double-quoted name:
            // [Tutar] and "Tutar" both give "tutar".
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            qsizetype end = i + 1;
            QString name;
            while (end < n) {
                if (sql.at(end) == close) {
                    // A doubled quote inside a quoted name stays doubled, so it remains escaped in
                    // the output.
                    if (close == QLatin1Char('"') && end + 1 < n && sql.at(end + 1) == close) {
                        name += QStringLiteral("\"\"");
                        end += 2;
                        continue;
                    }
                    break;
                }
                name += sql.at(end);
                ++end;
            }
            out += QLatin1Char('"') + foldIdentifier(name) + QLatin1Char('"');
            i = end + 1;
        } else if (c == QLatin1Char('=') && i + 1 < n && sql.at(i + 1) == QLatin1Char('=')) {
            out += QLatin1Char('=');
            i += 2;
        } else if (isWordChar(c) && !c.isDigit()) {
            qsizetype end = i;
            while (end < n && isWordChar(sql.at(end)))
                ++end;
            const QString word = sql.mid(i, end - i);
            // Only IGNORE has a server form: OR and the word after it are consumed and INSERT
            // stays, while any other form throws.
            if (wordIs(word, "INSERT") && wordIs(peekWord(sql, end), "OR")) {
                const qsizetype afterOr = skipWord(sql, end);
                const QString what = peekWord(sql, afterOr);
                if (!wordIs(what, "IGNORE"))
                    throw VeskError(QStringLiteral("Sunucuda karşılığı olmayan SQL: INSERT OR %1").arg(what));
                ignoreConflicts = true;
                out += word;
                end = skipWord(sql, afterOr);
            } else if (wordIs(word, "BEGIN") && wordIs(peekWord(sql, end), "IMMEDIATE")) {
                out += word;
                end = skipWord(sql, end);
            } else if (wordIs(word, "COLLATE") && wordIs(peekWord(sql, end), "NOCASE") && out.trimmed().endsWith(QLatin1Char('?'))) {
                // A bound value compared under NOCASE only picks SQLite's index;
                // the server takes no collation on a number.
                while (!out.isEmpty() && out.back().isSpace())
                    out.chop(1);
                end = skipWord(sql, end);
            } else if (wordIs(word, "WHERE") && isBareTruth(sql, end)) {
                // "WHERE 0" / "WHERE 1": the server wants a true/false there.
                const qsizetype digit = sql.indexOf(QRegularExpression(QStringLiteral("[01]")), end);
                out += word + QLatin1Char(' ') + (sql.at(digit) == QLatin1Char('0') ? QStringLiteral("false") : QStringLiteral("true"));
                end = digit + 1;
            } else if (wordIs(word, "LIKE")) {
                out += QStringLiteral("ILIKE");
            } else if (wordIs(word, "IFNULL")) {
                out += QStringLiteral("COALESCE");
            } else if (wordIs(word, "instr")) {
                out += QStringLiteral("strpos");
            } else if (wordIs(word, "last_insert_rowid")) {
                out += QStringLiteral("lastval");
            } else if (wordIs(word, "REAL")) {
                out += QStringLiteral("DOUBLE PRECISION");
            } else {
                out += word;
            }
            i = end;
        } else if (c.isDigit()) {
            // Numbers (1e5, 0x1F) are copied whole, so their letters are no words.
            qsizetype end = i;
            // A '.' joins the run, so 2.75 is copied as one piece.
            while (end < n && (isWordChar(sql.at(end)) || sql.at(end) == QLatin1Char('.')))
                ++end;
            out += QStringView(sql).mid(i, end - i);
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    // Trailing blanks and semicolons go first: 'INSERT OR IGNORE INTO t VALUES (?);' ends in
    // 'VALUES (?) ON CONFLICT DO NOTHING'.
    if (ignoreConflicts) {
        while (!out.isEmpty() && (out.back().isSpace() || out.back() == QLatin1Char(';')))
            out.chop(1);
        out += QStringLiteral(" ON CONFLICT DO NOTHING");
    }
    return out;
}

} // namespace ServerSql
