#include "reports/forms/TFrUcrAyrintiRep.h"

#include "reports/ReportContext.h"
#include "reports/ReportRequest.h"
#include "reports/engine/BandWriter.h"
#include "reports/engine/ColumnSet.h"
#include "reports/engine/ReportFormat.h"
#include "reports/forms/ReportBands.h"
#include "reports/forms/TimesheetPersonForm.h"

namespace {
// Hour/amount pairs: heading, per-day hours (summed), per-day amount, total
// hours (summed), total amount.
struct Pair
{
    const char16_t *heading;
    QList<const char *> dayHours;
    const char *dayAmount;
    QList<const char *> totalHours;
    const char *totalAmount;
};

const QList<Pair> &pairs()
{
    static const QList<Pair> p = {
        {u"Normal", {"Normal", "HHTSaat", "HRTSaat"}, "NormalUcr", {"Norsa", "HHTSaat", "HRTSaat"}, "NormalUcr"},
        {u"Hafta içi", {"Fazla1"}, "Fazla1Ucr", {"Fz1"}, "Fazla1Ucr"},
        {u"Haftasonu", {"Fazla2"}, "Fazla2Ucr", {"Fz2"}, "Fazla2Ucr"},
        {u"Resmi Tatil", {"Fazla3"}, "Fazla3Ucr", {"Fz3"}, "Fazla3Ucr"},
        {u"Akdi Tatil", {"Fazla4"}, "Fazla4Ucr", {"Fz4"}, "Fazla4Ucr"},
        {u"Pirim", {"Prim"}, "PrimUcr", {"Prim"}, "PrimUcr"},
        {u"İzin", {"GirisIzin", "CikisIzin"}, "IzinUcr", {"GirisIzin", "CikisIzin"}, "IzinUcr"},
    };
    return p;
}

qint64 sum(const ReportRow &row, const QList<const char *> &fields)
{
    qint64 total = 0;
    for (const char *f : fields)
        total += row.integer(QString::fromLatin1(f));
    return total;
}

Money amount(const ReportRow &row, const char *field)
{
    return Money::fromUnits(row.integer(QString::fromLatin1(field)));
}

// The names of the extra payments and deductions a day may carry.
QString extraPaymentName(qint64 no)
{
    switch (no) {
    case 10: return QStringLiteral("Prim");
    case 11: return QStringLiteral("Gıda");
    case 12: return QStringLiteral("Kömür");
    case 20: return QStringLiteral("Avans");
    case 21: return QStringLiteral("Ceza");
    default: return {};
    }
}
} // namespace

GeneratedReport TFrUcrAyrintiRep::generate(ReportContext &context, const ReportRequest &request)
{
    GeneratedReport result = GeneratedReport::forKind(18);
    ReportDocument &doc = *result.document;
    const PageFrame frame = PageFrame::a4Landscape();
    ReportBands bands(doc, context, frame, 6.5);
    const double h = bands.lineHeight();
    const double left = frame.body().left();
    TimesheetPersonForm form(doc, context, bands);

    ColumnSet columns;
    form.addDayColumns(columns, false, 76);
    const double hoursWidth = 26, amountWidth = 42, nameWidth = 24;
    for (int i = 0; i < pairs().size(); ++i) {
        const Pair &p = pairs().at(i);
        columns.add({QStringLiteral("H%1").arg(i), QString::fromUtf16(p.heading), hoursWidth, bands.right(),
                     [p](const ReportRow &r) { return ReportFormat::clockOrDots(sum(r, p.dayHours)); }, true, 0});
        columns.add({QStringLiteral("U%1").arg(i), QString(), amountWidth, bands.right(),
                     [p](const ReportRow &r) { return ReportFormat::moneyOrDots(amount(r, p.dayAmount)); }, true, 0});
    }
    columns.add({QStringLiteral("KazancStr"), QStringLiteral("Kazanç"), nameWidth, bands.plain(),
                 [](const ReportRow &r) { return ReportFormat::textOrBlank(extraPaymentName(r.integer(QStringLiteral("KazancNo")))); },
                 true, 0});
    columns.add({QStringLiteral("Kazanc"), QString(), amountWidth, bands.right(),
                 [](const ReportRow &r) { return ReportFormat::moneyOrDots(amount(r, "Kazanc")); }, true, 0});
    columns.add({QStringLiteral("KesintiStr"), QStringLiteral("Kesinti"), nameWidth, bands.plain(),
                 [](const ReportRow &r) { return ReportFormat::textOrBlank(extraPaymentName(r.integer(QStringLiteral("KesintiNo")))); },
                 true, 0});
    // A day's deduction is kept in whole currency units.
    columns.add({QStringLiteral("Kesinti"), QString(), amountWidth, bands.right(),
                 [](const ReportRow &r) {
                     return ReportFormat::moneyOrDots(Money::fromUnits(r.integer(QStringLiteral("Kesinti")) * Money::Scale));
                 },
                 true, 0});
    columns.pack(left, 1.5);

    BandWriter writer(doc, frame, context.progress);
    bands.install(writer, doc.title, true);
    form.install(
        writer,
        [&](const ReportRow &first) {
            Band b = form.personHead(first, true, 3);
            b.addLine(3);
            // Each pair's heading spans its hours and its amount.
            b.addLine(h);
            for (const ColumnSet::Column *c : columns.visibleColumns()) {
                if (c->heading.isEmpty())
                    continue;
                const ColumnSet::Column *next = columns.find(c->key.startsWith(QLatin1Char('H'))
                                                                 ? QStringLiteral("U") + c->key.mid(1)
                                                                 : c->key.left(c->key.size() - 3));
                const bool spans = c->key != QStringLiteral("CikisDate") && c->key != QStringLiteral("Gun1")
                    && c->key != QStringLiteral("GirCikDurum") && next;
                const double width = spans ? next->x + next->width - c->x : c->width;
                b.text(c->x, width, c->heading, bands.headingStyle(spans ? bands.centre() : bands.plain()), c->key);
            }
            b.addLine(2);
            b.rule(left, columns.right(), 1, bands.rule());
            return b;
        },
        [&](const ReportRow &last) {
            const ReportRow &t = form.totals(last);
            Band b;
            b.addLine(2);
            b.rule(left, columns.right(), 1, bands.rule());
            b.addLine(h);
            const ColumnSet::Column *date = columns.find(QStringLiteral("CikisDate"));
            b.text(date->x, 60, QStringLiteral("TOPLAM"), bands.bold(), date->key);
            // Hour sums may reach into the gap on their left; amounts stay in their column.
            const auto put = [&](const QString &key, const QString &text) {
                const ColumnSet::Column *c = columns.find(key);
                const double reach = key.startsWith(QLatin1Char('H')) ? 4 : 0;
                b.text(c->x - reach, c->width + reach, text, bands.rightBold(), key);
            };
            for (int i = 0; i < pairs().size(); ++i) {
                const Pair &p = pairs().at(i);
                put(QStringLiteral("H%1").arg(i), ReportFormat::clockOrDots(sum(t, p.totalHours)));
                put(QStringLiteral("U%1").arg(i), ReportFormat::moneyOrDots(amount(t, p.totalAmount)));
            }
            put(QStringLiteral("Kazanc"), ReportFormat::moneyOrDots(amount(t, "Kazanc")));
            put(QStringLiteral("Kesinti"), ReportFormat::moneyOrDots(amount(t, "Kesinti")));
            b.addLine(h);
            const ColumnSet::Column *kazanc = columns.find(QStringLiteral("KazancStr"));
            b.text(kazanc->x - 40, 90, QStringLiteral("Hakedilen Ücret"), bands.bold(), QStringLiteral("KazancStr"));
            put(QStringLiteral("Kesinti"), ReportFormat::moneyOrDots(amount(t, "OdenecekUcr")));
            b.addLine(h);
            return b;
        });
    form.installDetail(writer, columns);
    form.run(writer, request.filter);
    return result;
}
