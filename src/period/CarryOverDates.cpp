#include "period/CarryOverDates.h"

CarryOverDates CarryOverDates::forMonth(const QDate &anyDay)
{
    CarryOverDates d;
    d.month = QDate(anyDay.year(), anyDay.month(), 1);
    const QDate before = d.month.addMonths(-1);
    const QDate after = d.month.addMonths(1);
    d.archiveFrom = Moment::fromDate(QDate(before.year(), before.month(), 17));
    d.archiveTo = Moment::fromDate(QDate(after.year(), after.month(), 16));
    d.currentFrom = Moment::fromDate(QDate(d.month.year(), d.month.month(), 16));
    d.leaveFrom = Moment::fromDate(QDate(before.year(), before.month(), 16));
    return d;
}
