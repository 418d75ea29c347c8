#include "reports/forms/TFrPersRep.h"

#include "reports/ReportContext.h"
#include "reports/ReportRequest.h"
#include "reports/engine/BandWriter.h"
#include "reports/engine/ColumnSet.h"
#include "reports/engine/ReportFormat.h"
#include "reports/forms/FormParts.h"
#include "reports/forms/ReportBands.h"
#include "store/Database.h"
#include "store/PersonQuery.h"

#include <QSqlQuery>

GeneratedReport TFrPersRep::generate(ReportContext &context, const ReportRequest &request)
{
    GeneratedReport result = GeneratedReport::forKind(24);
    ReportDocument &doc = *result.document;

    const PageFrame frame = PageFrame::a4Portrait();
    ReportBands bands(doc, context, frame, 8);
    const double h = bands.lineHeight();

    ColumnSet columns;
    const auto text = [](const char *field) {
        const QString key = QString::fromLatin1(field);
        return [key](const ReportRow &r) {
            const QVariant v = r.value(key);
            // Numbers stored as floating point print without a fraction.
            if (v.typeId() == QMetaType::Double && v.toDouble() == double(qint64(v.toDouble())))
                return ReportFormat::textOrBlank(QString::number(qint64(v.toDouble())));
            return ReportFormat::textOrBlank(v.toString());
        };
    };
    columns.add({QStringLiteral("SICILNO"), QStringLiteral("Sicil No"), 70, bands.plain(), text("SICILNO"), true, 0});
    columns.add({QStringLiteral("ADISOYADI"), QStringLiteral("Adı Soyadı"), 160, bands.plain(), text("ADISOYADI"), true, 0});
    columns.add({QStringLiteral("DepartmanStr"), QStringLiteral("Departman"), 120, bands.plain(), text("DepartmanStr"), true, 0});
    columns.add({QStringLiteral("KARTNO"), QStringLiteral("Kart No"), 80, bands.plain(), text("KARTNO"), true, 0});
    columns.add({QStringLiteral("ID"), QStringLiteral("Kart ID"), 80, bands.right(), text("ID"), true, 0});
    columns.pack(frame.body().left(), 4);

    int count = 0;
    BandWriter writer(doc, frame, context.progress);
    bands.install(writer, doc.title, false);
    writer.setColumnHeader([&] {
        Band b;
        columns.headingLine(b, h, bands.bold());
        bands.closingRule(b);
        return b;
    });
    writer.setBeforeDetail([&](const ReportRow &) { ++count; });
    writer.setDetail([&](const ReportRow &row) { return columns.rowBand(row, h); });
    writer.setSummary([&] {
        Band b;
        b.addLine(h);
        b.text(frame.body().left(), 90, QStringLiteral("Personel Sayısı :"), bands.bold());
        b.text(frame.body().left() + 90, 60, QString::number(count), bands.bold());
        return b;
    });

    // Without a query from the search, every person of the period.
    const PersonQuery persons = request.persons.value_or(PersonQuery(context.settings.tableNames));
    FormParts::writeAll(writer, context.db, persons.sql(), persons.bindings());
    return result;
}
