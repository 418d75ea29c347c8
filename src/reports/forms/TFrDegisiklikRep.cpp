#include "reports/forms/TFrDegisiklikRep.h"

#include "reports/ReportContext.h"
#include "reports/ReportRequest.h"
#include "reports/engine/BandWriter.h"
#include "reports/engine/ColumnSet.h"
#include "reports/engine/ReportFormat.h"
#include "reports/forms/ReportBands.h"
#include "store/AuditTrailReader.h"
#include "store/Database.h"

#include <QSqlQuery>

namespace {

// The persons of the general selection list, in its order.
QList<qint64> selectedPersons(Database &db)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"KAYITNO\" FROM %1 ORDER BY \"OTOSIRA\"")
                              .arg(Database::qualified(Location::Root, QStringLiteral("PerSec"))));
    QList<qint64> keys;
    while (q.next())
        keys.append(q.value(0).toLongLong());
    return keys;
}

} // namespace

GeneratedReport TFrDegisiklikRep::generate(ReportContext &context, const ReportRequest &request)
{
    GeneratedReport result = GeneratedReport::forKind(Kind);
    ReportDocument &doc = *result.document;

    AuditFilter filter;
    filter.changedFrom = request.from;
    filter.changedTo = request.to;
    if (request.filter) {
        filter.persons = selectedPersons(context.db);
        // An empty selection chooses nobody; -1 is no person's key.
        if (filter.persons.isEmpty())
            filter.persons = {-1};
    }
    const QList<AuditEntry> entries = AuditTrailReader::read(context.db, context.settings.tableNames, filter);
    context.fromText = request.from.isValid() ? request.from.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    context.toText = request.to.isValid() ? request.to.toString(QStringLiteral("dd.MM.yyyy")) : QString();

    const PageFrame frame = PageFrame::a4Landscape();
    ReportBands bands(doc, context, frame, 7);
    const double h = bands.lineHeight();

    const QStringList names = AuditTrailReader::captions();
    const auto index = ReportRow::indexOf(names);
    ColumnSet columns;
    const auto add = [&](int field, double width) {
        const QString key = names.at(field);
        columns.add({key, key, width, bands.plain(),
                     [key](const ReportRow &r) { return ReportFormat::textOrBlank(r.text(key)); }, true, 0});
    };
    // Zaman, Kullanıcı, Sicil No, Adı Soyadı, Tablo, İşlem, Eski, Yeni, Komut.
    for (const auto &[field, width] : {std::pair{1, 78.0}, std::pair{2, 50.0}, std::pair{6, 40.0}, std::pair{7, 85.0},
                                       std::pair{4, 48.0}, std::pair{9, 40.0}, std::pair{10, 160.0},
                                       std::pair{11, 160.0}, std::pair{12, 120.0}})
        add(field, width);
    columns.pack(frame.body().left(), 3);

    BandWriter writer(doc, frame, context.progress);
    bands.install(writer, doc.title, true);
    writer.setColumnHeader([&] { return bands.columnHeader(columns, bands.bold()); });
    writer.setDetail([&](const ReportRow &row) { return columns.rowBand(row, h); });
    writer.setSummary([&] {
        Band b;
        b.addLine(h);
        b.text(frame.body().left(), 110, QStringLiteral("Değişiklik Sayısı :"), bands.bold());
        b.text(frame.body().left() + 110, 60, QString::number(entries.size()), bands.bold());
        return b;
    });
    for (const AuditEntry &entry : entries) {
        QVariantList values;
        for (const QString &value : AuditTrailReader::values(entry))
            values.append(value);
        writer.addRow(ReportRow(index, values));
    }
    writer.finish();
    return result;
}
