#include "reports/forms/TFrDenkRep.h"

#include "common/TurkishLocale.h"
#include "common/VeskError.h"
#include "reports/ReportContext.h"
#include "reports/ReportRequest.h"
#include "reports/engine/ReportRow.h"
#include "reports/forms/ReportRange.h"
#include "reports/forms/SavedBalanceReport.h"
#include "reports/forms/SavedMonthSums.h"

QString TFrDenkRep::minutes(qint64 value)
{
    if (value == 0)
        return QStringLiteral(".. ..");
    const qint64 a = value < 0 ? -value : value;
    const QString mm = QStringLiteral("%1").arg(a % 60, 2, 10, QLatin1Char('0'));
    if (value < 0)
        return QStringLiteral("-%1:%2").arg(a / 60).arg(mm);
    return QStringLiteral("%1:%2").arg(a / 60, 2, 10, QLatin1Char('0')).arg(mm);
}

GeneratedReport TFrDenkRep::generate(ReportContext &context, const ReportRequest &request)
{
    const QDate from = ReportRange::firstDay(request);
    const QDate to = request.to.isValid() ? request.to : from;
    if (to < from)
        throw VeskError(QStringLiteral("Bitiş tarihi başlangıç tarihinden önce olamaz."));
    context.fromText = TurkishLocale::formatDate(from);
    context.toText = TurkishLocale::formatDate(to);

    const SavedMonthSums::Sums sums = SavedMonthSums::read(
        context.db, from, to, {QStringLiteral("pu.\"Denklestir\""), QStringLiteral("pu.\"DenkIzinSaat\"")});

    SavedBalanceReport::Layout layout;
    layout.kind = 21;
    layout.headings = {QStringLiteral("Denkleştirme Çalışması"), QStringLiteral("Denkleştirme İzini"), QStringLiteral("Fark")};
    layout.format = &TFrDenkRep::minutes;
    return SavedBalanceReport::generate(context, layout, request.filter, false, [&](const ReportRow &person) {
        SavedBalanceReport::Figures f;
        const auto it = sums.find(qint64(person.real(QStringLiteral("NO"))));
        if (it != sums.end())
            f.values = {it->at(0), it->at(1), it->at(0) - it->at(1)};
        return f;
    });
}
