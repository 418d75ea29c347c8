#include "definitions/WageFigures.h"

#include "common/TurkishLocale.h"
#include "definitions/BulkSummary.h"
#include "store/Database.h"
#include "store/SqlValue.h"

namespace {
QString moneyText(Money m)
{
    return TurkishLocale::formatNumber(m.toDouble(), 2) + QLatin1Char(' ') + BulkSummary::currencySymbol();
}
} // namespace

Money WageFigures::dailyWage(Money monthly)
{
    return monthly.dividedBy(30);
}

Money WageFigures::hourlyWage(Money monthly, int dayMinutes)
{
    if (dayMinutes <= 0)
        return {};
    // monthly ÷ (30 × minutes / 60), truncated once.
    return Money::fromUnits(monthly.units() * 60 / (30 * std::int64_t(dayMinutes)));
}

WageFigures WageFigures::of(Money monthly, int settingsNo, int dayMinutes)
{
    if (settingsNo < 1) {
        const QString empty = QStringLiteral("'Tanımlar' sahası boş");
        return {empty, empty};
    }
    if (dayMinutes <= 0)
        return {};
    return {moneyText(dailyWage(monthly)), moneyText(hourlyWage(monthly, dayMinutes))};
}

int WageFigures::dayMinutesOf(Database &db, int settingsNo)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT \"BirGunSaat\" FROM %1 WHERE \"No\" = ?")
                                     .arg(Database::qualified(Location::Data, QStringLiteral("Ayarlar"))),
                                 {settingsNo});
    return SqlValue::toSecondsOfDay(v) / 60;
}
