#include "timesheet/TimesheetRequest.h"

namespace {
// A run of more than a year is a typing mistake, and one over centuries
// would grow the data file past any use.
constexpr qint64 LongestRangeDays = 366;
const QDate EarliestDate(1900, 1, 1);
const QDate LatestDate(2100, 12, 31);
} // namespace

QString TimesheetRequest::rangeError() const
{
    if (!from.isValid())
        return QStringLiteral("Başlangıç tarihi geçersiz.");
    if (!to.isValid())
        return QStringLiteral("Bitiş tarihi geçersiz.");
    if (from < EarliestDate || from > LatestDate || to < EarliestDate || to > LatestDate)
        return QStringLiteral("Tarihler 01.01.1900 ile 31.12.2100 arasında olmalı.");
    if (to < from)
        return QStringLiteral("Bitiş tarihi başlangıç tarihinden önce olamaz.");
    if (from.daysTo(to) + 1 > LongestRangeDays)
        return QStringLiteral("Tarih aralığı en çok %1 gün olabilir.").arg(LongestRangeDays);
    return {};
}
