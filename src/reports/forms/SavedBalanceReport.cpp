#include "reports/forms/SavedBalanceReport.h"

#include "reports/ReportContext.h"
#include "reports/engine/BandWriter.h"
#include "reports/engine/ColumnSet.h"
#include "reports/engine/ReportFormat.h"
#include "reports/forms/ReportBands.h"
#include "store/Database.h"

#include <QSqlQuery>

namespace {
constexpr quint32 Red = 0xffd00000;

QString personsSql(const PeriodTableNames &names, bool filter, bool activeOnly)
{
    QString sql = QStringLiteral("SELECT p.* FROM %1 p").arg(Database::qualified(Location::Data, names.persons()));
    if (filter)
        sql += QStringLiteral(" WHERE p.\"KAYITNO\" IN (SELECT s.\"KAYITNO\" FROM %1 s)")
                   .arg(Database::qualified(Location::Root, QStringLiteral("PerSec")));
    else if (activeOnly)
        sql += QStringLiteral(" WHERE p.\"BITIS\" IS NULL OR p.\"BITIS\" = '' OR p.\"BITIS\" <= '1899-12-30'");
    return sql + QStringLiteral(" ORDER BY p.\"KAYITNO\"");
}
} // namespace

GeneratedReport SavedBalanceReport::generate(ReportContext &context, const Layout &layout, bool filter,
                                             bool activeOnly,
                                             const std::function<Figures(const ReportRow &)> &compute)
{
    GeneratedReport result = GeneratedReport::forKind(layout.kind);
    ReportDocument &doc = *result.document;
    const PageFrame frame = PageFrame::a4Portrait();
    ReportBands bands(doc, context, frame, 7.5);
    const double h = bands.lineHeight();
    const double left = frame.body().left();
    ReportStyle redStyle = doc.style(bands.right());
    redStyle.colour = Red;
    const int red = doc.styleId(redStyle);
    ReportStyle redBoldStyle = doc.style(bands.rightBold());
    redBoldStyle.colour = Red;
    const int redBold = doc.styleId(redBoldStyle);

    const QStringList figureKeys = {QStringLiteral("Deger1"), QStringLiteral("Deger2"), QStringLiteral("Deger3")};
    ColumnSet columns;
    const auto text = [](const QString &key) {
        return [key](const ReportRow &r) { return ReportFormat::textOrBlank(r.text(key)); };
    };
    columns.add({QStringLiteral("SICILNO"), QStringLiteral("Sicil"), 50, bands.plain(), text(QStringLiteral("SICILNO")), true, 0});
    columns.add({QStringLiteral("AdSoyad"), QStringLiteral("Ad Soyad"), 100, bands.plain(), text(QStringLiteral("AdSoyad")), true, 0});
    columns.add({QStringLiteral("Departman"), QStringLiteral("Departman"), 75, bands.plain(), text(QStringLiteral("Departman")), true, 0});
    if (!layout.extraHeading.isEmpty())
        columns.add({QStringLiteral("Ek"), layout.extraHeading, 35, bands.plain(), text(QStringLiteral("Ek")), true, 0});
    const double figureWidth = layout.extraHeading.isEmpty() ? 95 : 80;
    for (int i = 0; i < 3; ++i) {
        const QString key = figureKeys.at(i);
        columns.add({key, layout.headings.at(size_t(i)), figureWidth, bands.right(),
                     [key, format = layout.format](const ReportRow &r) { return format(r.integer(key)); }, true, 0});
    }
    columns.pack(left, 5);

    std::array<qint64, 3> sums{};
    BandWriter writer(doc, frame, context.progress);
    bands.install(writer, doc.title, true);
    // Headings a size smaller, the figures' ones over their right edge.
    ReportStyle heading = doc.style(bands.bold());
    heading.pointSize = 6.5;
    const int headingLeft = doc.styleId(heading);
    heading.alignment = doc.style(bands.rightBold()).alignment;
    const int headingRight = doc.styleId(heading);
    writer.setColumnHeader([&] {
        Band b;
        b.addLine(h);
        for (const ColumnSet::Column *c : columns.visibleColumns())
            b.text(c->x, c->width, c->heading, figureKeys.contains(c->key) ? headingRight : headingLeft, c->key);
        bands.closingRule(b);
        return b;
    });
    const ColumnSet::Column *last = columns.find(figureKeys.at(2));
    writer.setDetail([&](const ReportRow &row) {
        Band b;
        b.addLine(h);
        for (const ColumnSet::Column *c : columns.visibleColumns()) {
            const int style = c == last && row.integer(c->key) < 0 ? red : c->style;
            b.text(c->x, c->width, c->format(row), style, c->key);
        }
        return b;
    });
    writer.setSummary([&] {
        Band b;
        bands.closingRule(b);
        b.addLine(h);
        b.text(left, 60, QStringLiteral("Toplam :"), bands.bold(), QStringLiteral("SICILNO"));
        for (int i = 0; i < 3; ++i) {
            const ColumnSet::Column *c = columns.find(figureKeys.at(i));
            const int style = i == 2 && sums.at(2) < 0 ? redBold : bands.rightBold();
            b.text(c->x, c->width, layout.format(sums.at(size_t(i))), style, c->key);
        }
        return b;
    });

    const auto index = ReportRow::indexOf(QStringList{QStringLiteral("SICILNO"), QStringLiteral("AdSoyad"),
                                                      QStringLiteral("Departman"), QStringLiteral("Ek")}
                                          + figureKeys);
    QSqlQuery q = context.db.exec(personsSql(context.settings.tableNames, filter, activeOnly));
    const auto personIndex = ReportRow::indexOf(q);
    while (q.next()) {
        const ReportRow person = ReportRow::fromQuery(q, personIndex);
        const Figures figures = compute(person);
        for (size_t i = 0; i < 3; ++i)
            sums.at(i) += figures.values.at(i);
        writer.addRow(ReportRow(index, {person.text(QStringLiteral("SICILNO")),
                                        QString(person.text(QStringLiteral("ISIM")) + QLatin1Char(' ') + person.text(QStringLiteral("SOYAD"))),
                                        context.lookups.department(int(person.integer(QStringLiteral("DEPARTMAN")))),
                                        figures.extra, QVariant(figures.values.at(0)), QVariant(figures.values.at(1)),
                                        QVariant(figures.values.at(2))}));
    }
    writer.finish();
    return result;
}
