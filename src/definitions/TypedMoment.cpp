#include "definitions/TypedMoment.h"

#include <QRegularExpression>

namespace TypedMoment {

std::optional<Moment> read(const QString &text, QString *error)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s+(\\d{1,2}):(\\d{2})\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch()) {
        static const QRegularExpression dateOnly(QStringLiteral("^\\s*\\d{1,2}\\.\\d{1,2}\\.\\d{4}[\\s_:]*$"));
        *error = dateOnly.match(text).hasMatch()
                     ? QStringLiteral("Saat girilmedi. Zamanı gg.aa.yyyy ss:dd biçiminde giriniz.")
                     : QStringLiteral("Zaman okunamadı. Zamanı gg.aa.yyyy ss:dd biçiminde giriniz.");
        return std::nullopt;
    }
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid()) {
        *error = QStringLiteral("%1 diye bir tarih yok. Geçerli bir tarih giriniz.")
                     .arg(m.captured(1) + QLatin1Char('.') + m.captured(2) + QLatin1Char('.') + m.captured(3));
        return std::nullopt;
    }
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt());
    if (!time.isValid()) {
        *error = QStringLiteral("%1:%2 geçerli bir saat değil.").arg(m.captured(4), m.captured(5));
        return std::nullopt;
    }
    error->clear();
    return Moment::fromDateTime(date, time);
}

} // namespace TypedMoment
