#include "reports/forms/TFrUcrAsciiRep.h"

#include "common/VeskError.h"
#include "reports/PayrollTransferFile.h"
#include "reports/PeriodReportQuery.h"
#include "reports/ReportContext.h"
#include "reports/ReportRequest.h"
#include "reports/engine/BandWriter.h"
#include "reports/engine/ColumnSet.h"
#include "reports/engine/ReportFormat.h"
#include "reports/forms/FormParts.h"
#include "reports/forms/ReportBands.h"
#include "store/Database.h"

#include <QSqlQuery>

#include <vector>

namespace {
// One printed quantity: its column key, the heading over it, the fields it
// adds up and whether it is an amount (ten-thousandths) or minutes.
struct WageQuantity
{
    QString key;
    QString heading;
    QStringList fields;
    bool money;
    double width;
};

std::vector<WageQuantity> quantities()
{
    const auto hours = [](const QString &key, const char16_t *heading, QStringList fields) {
        return WageQuantity{key, QString::fromUtf16(heading), std::move(fields), false, 30};
    };
    const auto amount = [](const QString &field, const char16_t *heading = u"", double width = 43) {
        return WageQuantity{field, QString::fromUtf16(heading), {field}, true, width};
    };
    const auto s = [](const char *text) { return QString::fromLatin1(text); };
    return {
        hours(s("Normal1"), u"Normal", {s("Norsa"), s("HHTSaat"), s("HRTSaat")}),
        amount(s("NormalUcr")),
        hours(s("Fz1"), u"Hafta içi", {s("Fz1")}),
        amount(s("Fazla1Ucr")),
        hours(s("Fz2"), u"Haftasonu", {s("Fz2")}),
        amount(s("Fazla2Ucr")),
        hours(s("Fz3"), u"Resmi Tatil", {s("Fz3")}),
        amount(s("Fazla3Ucr")),
        hours(s("Fz4"), u"Akdi Tatil", {s("Fz4")}),
        amount(s("Fazla4Ucr")),
        hours(s("Prim"), u"Pirim", {s("Prim")}),
        amount(s("PrimUcr")),
        hours(s("GirisIzin1"), u"İzin",
              {s("IzSaatUcretli"), s("IzSaatUcretsiz"), s("IzSaatYillik"), s("IzSaatVizite"), s("IzSaatRapor"),
               s("DenkIzinSaat")}),
        amount(s("IzinUcr")),
        amount(s("Kazanc"), u"Kazanç"),
        amount(s("Kesinti"), u"Kesinti"),
        amount(s("OdenecekUcr"), u"Hakedilen Ücret", 60),
    };
}

qint64 value(const ReportRow &row, const WageQuantity &q)
{
    qint64 total = 0;
    for (const QString &f : q.fields)
        total += row.integer(f);
    return total;
}

QString cell(qint64 value, const WageQuantity &q)
{
    return q.money ? ReportFormat::moneyOrDots(Money::fromUnits(value)) : ReportFormat::clockOrDots(value);
}
} // namespace

GeneratedReport TFrUcrAsciiRep::generate(ReportContext &context, const ReportRequest &request)
{
    GeneratedReport result = GeneratedReport::forKind(19);
    ReportDocument &doc = *result.document;
    const PageFrame frame = PageFrame::a4Landscape();
    ReportBands bands(doc, context, frame, 6.5);
    const double h = bands.lineHeight();
    const double left = frame.body().left();

    const std::vector<WageQuantity> qs = quantities();
    ColumnSet columns;
    columns.add({QStringLiteral("SICILNO"), QStringLiteral("Sicil"), 42, bands.plain(),
                 [](const ReportRow &r) { return ReportFormat::textOrBlank(r.text(QStringLiteral("PersonSicilNo"))); },
                 true, 0});
    columns.add({QStringLiteral("AdSoyad"), QStringLiteral("Personel"), 72, bands.plain(),
                 [](const ReportRow &r) { return ReportFormat::textOrBlank(r.text(QStringLiteral("AdSoyad"))); }, true, 0});
    for (const WageQuantity &q : qs)
        columns.add({q.key, q.heading, q.width, bands.right(), [q](const ReportRow &r) { return cell(value(r, q), q); },
                     true, 0});
    columns.pack(left, 1.4);


    // Sums in 64 bits: a site's minutes and ten-thousandths outgrow 32.
    std::vector<qint64> sums(qs.size(), 0);
    qint64 totalHours = 0;

    BandWriter writer(doc, frame, context.progress);
    bands.install(writer, doc.title, true);
    writer.setColumnHeader([&] {
        Band b;
        b.addLine(h);
        const auto &all = columns.columns();
        for (int i = 0; i < all.size(); ++i) {
            const ColumnSet::Column &c = all.at(i);
            if (c.heading.isEmpty())
                continue;
            // An hour heading also covers the amount beside it.
            const bool pair = i >= 2 && !qs.at(size_t(i - 2)).money;
            const double width = pair ? all.at(i + 1).x + all.at(i + 1).width - c.x : c.width;
            b.text(c.x, width, c.heading, bands.headingStyle(pair ? bands.centre() : (i < 2 ? bands.plain() : bands.right())), c.key);
        }
        b.addLine(2);
        b.rule(left, columns.right(), 1, bands.rule());
        return b;
    });
    writer.setBeforeDetail([&](const ReportRow &row) {
        for (size_t i = 0; i < qs.size(); ++i)
            sums[i] += value(row, qs[i]);
        for (const char *f : {"Norsa", "Fz1", "Fz2", "Fz3", "Fz4", "Prim"})
            totalHours += row.integer(QString::fromLatin1(f));
    });
    writer.setDetail([&](const ReportRow &row) { return columns.rowBand(row, h); });
    writer.setSummary([&] {
        Band b;
        b.addLine(2);
        b.rule(left, columns.right(), 1, bands.rule());
        b.addLine(h);
        b.text(left, 70, QStringLiteral("Toplamlar :"), bands.bold(), QStringLiteral("SICILNO"));
        for (size_t i = 0; i < qs.size(); ++i) {
            const ColumnSet::Column *c = columns.find(qs[i].key);
            // Hour sums may reach into the gap on their left; amounts stay in their column.
            const double reach = qs[i].money ? 0 : 4;
            b.text(c->x - reach, c->width + reach, cell(sums[i], qs[i]), bands.right(), c->key);
        }
        b.addLine(h);
        b.text(left, 70, QStringLiteral("Toplam Saat :"), bands.bold(), QStringLiteral("SICILNO"));
        b.text(left + 78, 60, ReportFormat::clock(totalHours), bands.bold(), QStringLiteral("AdSoyad"));
        return b;
    });

    FormParts::writeAll(writer, context.db, PeriodReportQuery::totals(context.settings.tableNames, request.filter));

    try {
        PayrollTransferFile::writeWageDescription(context.settings.dosya);
    } catch (const VeskError &e) {
        result.warnings.append(e.message());
    }
    return result;
}
