#include "common/ui/SqlErrorText.h"

#include <QRegularExpression>
#include <QSqlError>

namespace SqlErrorText {

namespace {
// "Tablo.Alan" of SQLite's message, or the bare field.
QString fieldOf(const QString &text, const QString &kind)
{
    static const QRegularExpression pattern(QStringLiteral(R"(constraint failed: (?:[^.,\s]+\.)?([^,\s]+))"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text, qMax(qsizetype(0), text.indexOf(kind, 0, Qt::CaseInsensitive)));
    return match.hasMatch() ? match.captured(1) : QString();
}
} // namespace

QString forUser(const QString &text)
{
    if (text.contains(QStringLiteral("UNIQUE constraint failed"), Qt::CaseInsensitive)) {
        const QString field = fieldOf(text, QStringLiteral("UNIQUE"));
        if (field.isEmpty() || field.compare(QStringLiteral("No"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("Bu numara kullanılıyor...");
        return QStringLiteral("'%1' değeri başka bir kayıtta kullanılıyor; farklı bir değer girin.").arg(field);
    }
    if (text.contains(QStringLiteral("NOT NULL constraint failed"), Qt::CaseInsensitive))
        return QStringLiteral("'%1' sahası boş olamaz.").arg(fieldOf(text, QStringLiteral("NOT NULL")));
    if (text.contains(QStringLiteral("FOREIGN KEY constraint failed"), Qt::CaseInsensitive))
        return QStringLiteral("Bu kayıt başka kayıtlarda kullanılıyor; önce onları değiştirin.");
    if (text.contains(QStringLiteral("CHECK constraint failed"), Qt::CaseInsensitive))
        return QStringLiteral("Girilen değer bu sahada kabul edilmiyor; değeri düzeltin.");
    return text;
}

QString forUser(const QSqlError &error)
{
    return forUser(error.databaseText().isEmpty() ? error.text() : error.databaseText());
}

} // namespace SqlErrorText
