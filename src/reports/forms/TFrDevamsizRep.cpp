#include "reports/forms/TFrDevamsizRep.h"

#include "common/TurkishLocale.h"
#include "reports/ReportContext.h"
#include "reports/ReportRequest.h"
#include "reports/ScratchResults.h"
#include "reports/engine/BandWriter.h"
#include "reports/engine/ColumnSet.h"
#include "reports/engine/ReportCancelled.h"
#include "reports/engine/ReportFormat.h"
#include "reports/forms/FormParts.h"
#include "reports/forms/PeriodShifts.h"
#include "reports/forms/ReportBands.h"
#include "store/Database.h"
#include "store/SqlValue.h"

#include <optional>

namespace {
// Whether the first row of a person prints.
bool listed(const ReportRow &row, const PeriodShifts &shifts, const TFrDevamsizRep::Source &source)
{
    const qint64 gunTip2 = row.integer(QStringLiteral("GunTip2"));
    const std::optional<int> start = shifts.startMinutes(int(row.integer(QStringLiteral("Grup"))));
    const bool shiftStarted = start && source.limit >= source.limit.startOfDay().addMinutes(*start);
    if (gunTip2 == 128)
        return source.allAbsent || !start || shiftStarted;
    if (gunTip2 == 256 || gunTip2 == 512) {
        const bool lateIn = SqlValue::toMoment(row.value(QStringLiteral("Giris"))) > source.limit;
        return start ? shiftStarted && lateIn : lateIn;
    }
    return false;
}

QString minutesOfDay(int minutes)
{
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

Moment TFrDevamsizRep::limitOf(const QDate &day, const QTime &time)
{
    return Moment::fromDateTime(day, time.isValid() ? time : QTime(8, 0));
}

GeneratedReport TFrDevamsizRep::generate(ReportContext &context, const ReportRequest &request)
{
    Source source;
    if (request.kind == 3) {
        const Moment day = Moment::fromDate(request.from);
        source.table = context.settings.tableNames.dailyResults();
        source.where = QStringLiteral("s.\"Cikis\" BETWEEN ? AND ? AND s.\"GunTip\" = 4");
        source.bindings = {SqlValue::dateTime(day), SqlValue::dateTime(day.addMinutes(23 * 60 + 59).addSeconds(59))};
        source.limit = day;
        source.allAbsent = true;
        return build(context, 3, source);
    }
    ScratchResults scratch(context.db, context.settings);
    if (!scratch.compute(request.from, request.from, request.filter, context.progress))
        throw ReportCancelled();
    source.table = scratch.dailyTable();
    source.limit = limitOf(request.from, request.fromTime);
    return build(context, 15, source);
}

GeneratedReport TFrDevamsizRep::build(ReportContext &context, int kind, const Source &source)
{
    GeneratedReport result = GeneratedReport::forKind(kind);
    ReportDocument &doc = *result.document;
    const PageFrame frame = PageFrame::a4Portrait();
    ReportBands bands(doc, context, frame, 7.5);
    const double h = bands.lineHeight();
    const double left = frame.body().left();
    const PeriodShifts shifts = PeriodShifts::load(context.db, context.settings.tableNames);

    ColumnSet columns;
    columns.add({QStringLiteral("SICILNO"), QStringLiteral("Sicil"), 60, bands.plain(), {}, true, 0});
    columns.add({QStringLiteral("AdSoyad"), QStringLiteral("Personel"), 130, bands.plain(), {}, true, 0});
    columns.add({QStringLiteral("Departman"), QStringLiteral("Departman"), 100, bands.plain(),
                 [&](const ReportRow &r) { return context.lookups.department(int(r.integer(QStringLiteral("PersonDepartman")))); },
                 true, 0});
    columns.add({QStringLiteral("BasMesai"), QStringLiteral("Mesai Başlangıcı"), 85, bands.centre(),
                 [&](const ReportRow &r) {
                     const std::optional<int> start = shifts.startMinutes(int(r.integer(QStringLiteral("Grup"))));
                     return start ? minutesOfDay(*start) : QString();
                 },
                 true, 0});
    columns.add({QStringLiteral("Giris"), QStringLiteral("Giriş Tarihi"), 90, bands.plain(),
                 [](const ReportRow &r) -> QString {
                     if (r.integer(QStringLiteral("GunTip2")) == 128)
                         return QString();
                     const Moment m = SqlValue::toMoment(r.value(QStringLiteral("Giris")));
                     return TurkishLocale::formatDate(m) + QLatin1Char(' ') + TurkishLocale::formatTime(m);
                 },
                 true, 0});
    columns.pack(left, 4);

    int persons = 0;
    BandWriter writer(doc, frame, context.progress);
    bands.install(writer, doc.title, false);
    writer.setColumnHeader([&] {
        Band b;
        b.addLine(h + 2);
        b.text(left, 40, QStringLiteral("Tarih :"), bands.bold());
        b.text(left + 40, 120,
               TurkishLocale::formatDate(source.limit) + QLatin1Char(' ') + TurkishLocale::formatTime(source.limit),
               bands.bold());
        columns.headingLine(b, h, bands.bold());
        bands.closingRule(b);
        return b;
    });
    writer.setBeforeDetail([&](const ReportRow &) { ++persons; });
    writer.setDetail([&](const ReportRow &row) { return columns.rowBand(row, h); });
    writer.setSummary([&] {
        Band b;
        bands.closingRule(b);
        b.addLine(h);
        b.text(left, 80, QStringLiteral("Personel Sayısı :"), bands.bold());
        b.text(left + 82, 60, QString::number(persons), bands.bold());
        return b;
    });

    QString sql = QStringLiteral("SELECT s.*, sp.\"DEPARTMAN\" AS \"PersonDepartman\" FROM %1 s LEFT JOIN %2 sp ON sp.\"NO\" = s.\"Sicil\" ")
                      .arg(Database::qualified(Location::Data, source.table),
                           Database::qualified(Location::Data, context.settings.tableNames.persons()));
    if (!source.where.isEmpty())
        sql += QStringLiteral("WHERE ") + source.where;
    sql += QStringLiteral(" ORDER BY s.\"KayitNo\"");
    QSqlQuery q = context.db.exec(sql, source.bindings);
    const auto index = ReportRow::indexOf(q);
    QString lastPerson;
    bool first = true;
    while (q.next()) {
        const ReportRow row = ReportRow::fromQuery(q, index);
        // Only the first row of a run of one person's rows is judged.
        const QString person = row.text(QStringLiteral("Sicil"));
        const bool firstOfPerson = first || person != lastPerson;
        first = false;
        lastPerson = person;
        if (firstOfPerson && listed(row, shifts, source))
            writer.addRow(row);
    }
    writer.finish();
    return result;
}
