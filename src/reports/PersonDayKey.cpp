#include "reports/PersonDayKey.h"

#include <QStringList>

namespace {
const QString DayKeyPrefix = QStringLiteral("gun");
const QString DayFormat = QStringLiteral("yyyy-MM-dd");
} // namespace

QString PersonDayKey::text() const
{
    return DayKeyPrefix + QLatin1Char(':') + QString::number(kayitNo) + QLatin1Char(':') + day.toString(DayFormat);
}

std::optional<PersonDayKey> PersonDayKey::read(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 3 || parts.at(0) != DayKeyPrefix)
        return std::nullopt;
    bool ok = false;
    const qint64 kayitNo = parts.at(1).toLongLong(&ok);
    const QDate day = QDate::fromString(parts.at(2), DayFormat);
    if (!ok || kayitNo <= 0 || !day.isValid())
        return std::nullopt;
    return PersonDayKey {kayitNo, day};
}
