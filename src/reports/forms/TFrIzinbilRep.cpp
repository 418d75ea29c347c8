#include "reports/forms/TFrIzinbilRep.h"

#include "common/TurkishLocale.h"
#include "reports/ReportContext.h"
#include "reports/ReportRequest.h"
#include "reports/SelectionJoin.h"
#include "reports/engine/BandWriter.h"
#include "reports/engine/ColumnSet.h"
#include "reports/engine/ReportFormat.h"
#include "reports/forms/ReportBands.h"
#include "reports/forms/ReportRange.h"
#include "store/Database.h"
#include "store/SqlValue.h"

#include <QSqlQuery>

#include <vector>

GeneratedReport TFrIzinbilRep::generate(ReportContext &context, const ReportRequest &request)
{
    GeneratedReport result = GeneratedReport::forKind(16);
    ReportDocument &doc = *result.document;
    const ReportRange range = ReportRange::shownIn(context, request);

    // Leaves overlapping the range, of the ticked types (all without a tick).
    const PeriodTableNames &names = context.settings.tableNames;
    const SelectionJoin join =
        SelectionJoin::build(names, request.filter, QStringLiteral("p.\"NO\""), QStringLiteral("PerSec"));
    QVariantList bindings{SqlValue::dateTime(range.end), SqlValue::dateTime(range.start)};
    QString types;
    if (!request.leaveTypes.isEmpty()) {
        QStringList marks;
        for (int type : request.leaveTypes) {
            marks << QStringLiteral("?");
            bindings << type;
        }
        types = QStringLiteral(" AND l.\"IZIN\" IN (%1)").arg(marks.join(QLatin1Char(',')));
    }
    const QString sql =
        QStringLiteral("SELECT l.*, p.\"SICILNO\" AS \"PersonSicil\", "
                       "(coalesce(p.\"ISIM\", '') || '  ' || coalesce(p.\"SOYAD\", '')) AS \"Personel\", %1 "
                       "FROM %2 l INNER JOIN %3 p ON p.\"KAYITNO\" = l.\"KAYITNO\" %4 "
                       "WHERE l.\"BAS\" <= ? AND l.\"SON\" >= ?%5 "
                       "ORDER BY l.\"IZIN\", %6 l.\"BAS\", p.\"SICILNO\"")
            .arg(join.columns, Database::qualified(Location::Data, names.leaveRecords()),
                 Database::qualified(Location::Data, names.persons()), join.joins, types, join.orderPrefix);
    QSqlQuery q = context.db.exec(sql, bindings);
    const auto index = ReportRow::indexOf(q);
    std::vector<ReportRow> rows;
    while (q.next())
        rows.push_back(ReportRow::fromQuery(q, index));

    const PageFrame frame = PageFrame::a4Portrait();
    ReportBands bands(doc, context, frame, 7.5);
    const double h = bands.lineHeight();
    const double left = frame.body().left();

    ColumnSet columns;
    const auto text = [](const char *field) {
        const QString key = QString::fromLatin1(field);
        return [key](const ReportRow &r) { return ReportFormat::textOrBlank(r.text(key)); };
    };
    columns.add({QStringLiteral("PersonSicil"), QStringLiteral("Sicil"), 60, bands.plain(), text("PersonSicil"), true, 0});
    columns.add({QStringLiteral("Personel"), QStringLiteral("Personel"), 140, bands.plain(), text("Personel"), true, 0});
    columns.add({QStringLiteral("BAS"), QStringLiteral("Başlangıç"), 80, bands.plain(),
                 [](const ReportRow &r) { return ReportRange::cell(r, QStringLiteral("BAS")); }, true, 0});
    columns.add({QStringLiteral("SON"), QStringLiteral("Bitiş"), 80, bands.plain(),
                 [](const ReportRow &r) { return ReportRange::cell(r, QStringLiteral("SON")); }, true, 0});
    columns.add({QStringLiteral("NEDEN"), QStringLiteral("Açıklama"), 145, bands.plain(), text("NEDEN"), true, 0});
    columns.pack(left, 4);

    // The leave type of the page being printed: set before each row is
    // added, so a type's first page already shows it.
    int currentType = -1;
    BandWriter writer(doc, frame, context.progress);
    writer.setPageHeader([&](int) {
        Band b = bands.pageHeader(doc.title, true);
        b.addLine(h);
        if (currentType >= 0) {
            b.text(left, 45, QStringLiteral("İzin No"), bands.bold());
            b.text(left + 45, 40, QString::number(currentType), bands.plain());
            b.text(left + 100, 45, QStringLiteral("İzin Ad"), bands.bold());
            b.text(left + 145, 200, context.lookups.leaveType(currentType).name, bands.plain());
        }
        return b;
    });
    writer.setPageFooter([&](int page) { return bands.pageFooter(page); });
    writer.setColumnHeader([&] { return bands.columnHeader(columns, bands.bold()); });
    GroupLevel byType;
    byType.key = [](const ReportRow &r) { return r.text(QStringLiteral("IZIN")); };
    byType.headerEnabled = false;
    byType.footerEnabled = false;
    byType.newPage = true;
    writer.setGroup(0, std::move(byType));
    writer.setDetail([&](const ReportRow &row) { return columns.rowBand(row, h); });

    if (!rows.empty())
        currentType = int(rows.front().integer(QStringLiteral("IZIN")));
    for (const ReportRow &row : rows) {
        currentType = int(row.integer(QStringLiteral("IZIN")));
        writer.addRow(row);
    }
    writer.finish();
    return result;
}
