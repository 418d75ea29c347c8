#include "reports/forms/TFrAsciiRep.h"

#include "common/VeskError.h"
#include "reports/PayrollExport.h"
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

#include <map>

namespace {
struct Quantity
{
    const char16_t *heading;
    const char *field;
    bool hours;
};

// Day/hour pairs, then single hour columns, in print order.
const struct
{
    const char16_t *heading;
    const char *days;
    const char *hours;
} kPairs[] = {
    {u"Normal", "NorGun", "Norsa"},
    {u"Hafta Tatili", "HHTGun", "HHTSaat"},
    {u"Resmi Tatil", "HRTGun", "HRTSaat"},
    {u"Devamsız", "DevGun", "Eksa"},
    {u"Ücretli", "IzGunUcretli", "IzSaatUcretli"},
    {u"Ücretsiz", "IzGunUcretsiz", "IzSaatUcretsiz"},
    {u"Yıllık", "IzGunYillik", "IzSaatYillik"},
    {u"Vizite", "IzGunVizite", "IzSaatVizite"},
    {u"Rapor", "IzGunRapor", "IzSaatRapor"},
};
const Quantity kSingles[] = {
    {u"Dnk.İz", "DenkIzinSaat", true}, {u"H.içi", "Fz1", true},     {u"H.Sonu", "Fz2", true},
    {u"R.Tatil", "Fz3", true},         {u"D.Bayr.", "Fz5", true},   {u"Akdi T.", "Fz4", true},
    {u"Pirim", "Prim", true},          {u"Dnk.Çal", "Denklestir", true}, {u"SSK", "SSK", false},
};

QString cell(qint64 value, bool hours)
{
    return hours ? ReportFormat::hoursOrDots(value) : ReportFormat::daysOrDots(value);
}
} // namespace

GeneratedReport TFrAsciiRep::generate(ReportContext &context, const ReportRequest &request)
{
    GeneratedReport result = GeneratedReport::forKind(1);
    ReportDocument &doc = *result.document;

    const PageFrame frame = PageFrame::a4Landscape();
    ReportBands bands(doc, context, frame, 6.5);
    const double h = bands.lineHeight();
    const double left = frame.body().left();
    // Headings one size smaller so that the two-word ones fit their columns.
    const auto headingStyle = [&](int base) {
        ReportStyle style = doc.style(base);
        style.pointSize = 6;
        return doc.styleId(style);
    };
    const int headLeft = headingStyle(bands.bold()), headRight = headingStyle(bands.rightBold()),
              headCentre = headingStyle(bands.centreBold());

    // Columns: registry number, name, then every quantity; `quantities` keeps
    // the field and kind of each numeric column for the row and the sums.
    ColumnSet columns;
    std::vector<Quantity> quantities;
    columns.add({QStringLiteral("SICILNO"), QStringLiteral("Sicil"), 50, bands.plain(),
                 [](const ReportRow &r) { return ReportFormat::textOrBlank(r.text(QStringLiteral("PersonSicilNo"))); },
                 true, 0});
    columns.add({QStringLiteral("AdSoyad"), QStringLiteral("Personel"), 90, bands.plain(),
                 [](const ReportRow &r) { return ReportFormat::textOrBlank(r.text(QStringLiteral("AdSoyad"))); }, true, 0});
    const auto addQuantity = [&](const QString &heading, const char *field, bool hours, double width) {
        const QString key = QString::fromLatin1(field);
        columns.add({key, heading, width, bands.right(),
                     [key, hours](const ReportRow &r) { return cell(r.integer(key), hours); }, true, 0});
        quantities.push_back(Quantity{nullptr, field, hours});
    };
    for (const auto &pair : kPairs) {
        addQuantity(QStringLiteral("Gün"), pair.days, false, 16);
        addQuantity(QStringLiteral("Saat"), pair.hours, true, 27);
    }
    for (const Quantity &q : kSingles)
        addQuantity(QString::fromUtf16(q.heading), q.field, q.hours, q.hours ? 28 : 16);
    columns.pack(left, 1);

    std::map<std::string, qint64> sums;
    int persons = 0;
    PayrollTransferFile payroll;
    QString payrollError;

    BandWriter writer(doc, frame, context.progress);
    bands.install(writer, doc.title, true);
    writer.setColumnHeader([&] {
        Band b;
        b.addLine(h);
        const auto &all = columns.columns();
        b.text(all.at(0).x, all.at(0).width, all.at(0).heading, headLeft, all.at(0).key);
        b.text(all.at(1).x, all.at(1).width, all.at(1).heading, headLeft, all.at(1).key);
        int c = 2;
        for (const auto &pair : kPairs) {
            const auto &days = all.at(c);
            const auto &hours = all.at(c + 1);
            b.text(days.x, hours.x + hours.width - days.x, QString::fromUtf16(pair.heading), headCentre,
                   days.key);
            c += 2;
        }
        for (; c < all.size(); ++c)
            b.text(all.at(c).x, all.at(c).width, all.at(c).heading, headRight, all.at(c).key);
        b.addLine(h);
        for (c = 2; c < 2 + 2 * int(std::size(kPairs)); ++c)
            b.text(all.at(c).x, all.at(c).width, all.at(c).heading, headRight, all.at(c).key);
        bands.closingRule(b);
        return b;
    });
    writer.setBeforeDetail([&](const ReportRow &row) {
        ++persons;
        for (const Quantity &q : quantities)
            sums[q.field] += row.integer(QString::fromLatin1(q.field));
        if (!payrollError.isEmpty())
            return;
        try {
            payroll.append(PayrollExport::recordFrom(row));
        } catch (const VeskError &e) {
            payrollError = e.message();
        }
    });
    writer.setDetail([&](const ReportRow &row) { return columns.rowBand(row, h); });
    writer.setSummary([&] {
        Band b;
        bands.closingRule(b);
        b.addLine(h);
        b.text(left, 70, QStringLiteral("Toplam Personel :"), bands.bold(), QStringLiteral("SICILNO"));
        b.text(left + 78, 60, QString::number(persons), bands.bold(), QStringLiteral("AdSoyad"));
        b.addLine(h);
        b.text(left, 70, QStringLiteral("Toplamlar :"), bands.bold(), QStringLiteral("SICILNO"));
        // Sums in their columns: day counts on the first line, hour sums in
        // "%4d:%02d" (wider than a cell) alternately on the next two.
        const auto &all = columns.columns();
        b.addLine(3 * h);
        int n = 0;
        for (int c = 2; c < all.size(); ++c) {
            const Quantity &q = quantities.at(size_t(c - 2));
            const qint64 sum = sums[q.field];
            if (!q.hours) {
                b.text(all.at(c).x - 8, all.at(c).width + 8, QString::number(sum), bands.right(), all.at(c).key, 0, h);
                continue;
            }
            const double y = (n++ % 2 == 0) ? h : 2 * h;
            b.text(all.at(c).x - 16, all.at(c).width + 16, ReportFormat::summaryHours(sum), bands.right(), all.at(c).key, y, h);
        }
        return b;
    });

    FormParts::writeAll(writer, context.db, PeriodReportQuery::totals(context.settings.tableNames, request.filter));

    // The transfer file is written only for a complete report.
    if (payrollError.isEmpty()) {
        try {
            payroll.write(context.settings.dosya, PayrollExport::resultsPeriod(context.db, context.settings.tableNames));
        } catch (const VeskError &e) {
            payrollError = e.message();
        }
    }
    if (!payrollError.isEmpty())
        result.warnings.append(payrollError + QLatin1Char(' ') + PayrollTransferFile::keptFileNote(context.settings.dosya));
    return result;
}
