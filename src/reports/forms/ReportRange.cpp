#include "reports/forms/ReportRange.h"

#include "common/VeskError.h"
#include "reports/ReportContext.h"
#include "reports/ReportRequest.h"
#include "reports/engine/ReportFormat.h"
#include "reports/engine/ReportRow.h"
#include "store/SqlValue.h"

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

ReportRange ReportRange::shownIn(ReportContext &context, const ReportRequest &request)
{
    const ReportRange range = of(request);
    context.fromText = range.startText();
    context.toText = range.endText();
    return range;
}

QString ReportRange::cell(const ReportRow &row, const QString &key)
{
    return ReportFormat::textOrBlank(ReportFormat::dateMinute(SqlValue::toMoment(row.value(key))));
}
