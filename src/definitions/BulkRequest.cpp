#include "definitions/BulkRequest.h"

#include "common/TurkishLocale.h"
#include "definitions/LeaveEntry.h"
#include "timesheet/TimesheetRequest.h"


#include <limits>

namespace {
// The timesheet run's bounds: a year typed as "0026" must not write rows
// for two thousand years.
QString rangeError(const QDate &from, const QDate &to)
{
    TimesheetRequest range;
    range.from = from;
    range.to = to;
    return range.rangeError();
}

QString dateError(const QDate &date)
{
    return rangeError(date, date);
}

QString amountError(Money amount, const QString &what)
{
    if (amount <= Money())
        return QStringLiteral("%1 sıfırdan büyük olmalı.").arg(what);
    return {};
}
} // namespace

Money BulkRequest::largestAmount()
{
    return Money::fromUnits(std::numeric_limits<std::int64_t>::max());
}

QString BulkRequest::largestAmountText()
{
    // The whole part fits a double exactly; the decimals are added as digits.
    const std::int64_t units = largestAmount().units();
    return TurkishLocale::formatNumber(double(units / Money::Scale), 0) + QLatin1Char(',')
        + QStringLiteral("%1").arg(units % Money::Scale, 4, 10, QLatin1Char('0'));
}

QString BulkRequest::error() const
{
    switch (operation) {
    case BulkOperation::Leave: {
        const QString entry = LeaveEntry::error({leaveStart, leaveEnd, leaveType, {}});
        if (!entry.isEmpty())
            return entry;
        if (const QString e = dateError(leaveStart.date()); !e.isEmpty())
            return e;
        return dateError(leaveEnd.date());
    }
    case BulkOperation::ExtraPayment:
        if (!paymentDate.isValid())
            return QStringLiteral("Tarih girilmeli.");
        if (const QString e = dateError(paymentDate); !e.isEmpty())
            return e;
        return amountError(amount, QStringLiteral("Tutar"));
    case BulkOperation::WageAdjustment:
        return byRate ? amountError(rate, QStringLiteral("Artış oranı"))
                      : amountError(newWage, QStringLiteral("Yeni ücret"));
    case BulkOperation::Punches:
        if (!punchFrom.isValid() || !punchTo.isValid())
            return QStringLiteral("Başlangıç ve bitiş tarihi girilmeli.");
        return rangeError(punchFrom, punchTo);
    }
    return {};
}
