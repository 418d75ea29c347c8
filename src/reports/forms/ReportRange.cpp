#include "reports/forms/ReportRange.h"

#include "common/VeskError.h"
#include "reports/ReportRequest.h"
#include "reports/engine/ReportFormat.h"

QDate ReportRange::firstDay(const ReportRequest &request)
{
    if (!request.from.isValid())
        throw VeskError(QStringLiteral("Rapor için bir başlangıç tarihi seçilmeli."));
    return request.from;
}

ReportRange ReportRange::of(const ReportRequest &request)
{
    const QDate fromDay = firstDay(request);
    const QDate toDay = request.to.isValid() ? request.to : fromDay;
    const QTime from = request.fromTime.isValid() ? request.fromTime : QTime(0, 0);
    const QTime to = request.toTime.isValid() ? request.toTime : QTime(23, 59);
    ReportRange range;
    range.start = Moment::fromDateTime(fromDay, QTime(from.hour(), from.minute()));
    range.end = Moment::fromDateTime(toDay, QTime(to.hour(), to.minute())).addSeconds(59);
    return range;
}

QString ReportRange::startText() const
{
    return ReportFormat::dateMinute(start);
}

QString ReportRange::endText() const
{
    return ReportFormat::dateMinute(end);
}
