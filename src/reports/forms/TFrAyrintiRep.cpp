#include "reports/forms/TFrAyrintiRep.h"

#include "reports/ReportContext.h"
#include "reports/ReportRequest.h"
#include "reports/engine/BandWriter.h"
#include "reports/engine/ColumnSet.h"
#include "reports/engine/ReportFormat.h"
#include "reports/engine/SpreadsheetMirror.h"
#include "reports/forms/ReportBands.h"
#include "reports/forms/ReportMirrorWriter.h"
#include "reports/forms/TimesheetPersonForm.h"

namespace {
// Hour columns in print order: key, heading, per-day field, total field.
// "Dini" is overtime class 5 and prints before "Akdi" (class 4).
const struct
{
    const char *key;
    const char16_t *heading;
    const char *day;
    const char *total;
} kHours[] = {
    {"Cal1", u"Çalışma", "Cal", "Calsa"},
    {"Normal1", u"Normal", "Normal", "Norsa"},
    {"Yemek1", u"Yemek", "Yemek", "Ymksa"},
    {"Fazla10", u"Haftaiçi", "Fazla1", "Fz1"},
    {"Fazla20", u"H.Sonu", "Fazla2", "Fz2"},
    {"Fazla30", u"Resmi", "Fazla3", "Fz3"},
    {"Fazla50", u"Dini", "Fazla5", "Fz5"},
    {"Fazla40", u"Akdi", "Fazla4", "Fz4"},
    {"Prim1", u"Pirim", "Prim", "Prim"},
    {"Denklestir1", u"Dnk.Çal", "Denklestir", "Denklestir"},
    {"Eksik1", u"Eksik", "Eksik", "Eksa"},
    {"HHTSaat1", u"H.H.T.", "HHTSaat", "HHTSaat"},
    {"HRTSaat1", u"H.R.T.", "HRTSaat", "HRTSaat"},
};

QString field(const char *name)
{
    return QString::fromLatin1(name);
}
} // namespace

GeneratedReport TFrAyrintiRep::generate(ReportContext &context, const ReportRequest &request)
{
    GeneratedReport result = GeneratedReport::forKind(0);
    ReportDocument &doc = *result.document;
    const PageFrame frame = PageFrame::a4Landscape();
    ReportBands bands(doc, context, frame, 6.5);
    bands.setLegend(QStringLiteral("* : Kullanıcı tarafından eklenmiş veya düzeltilmiş kayıt.     "
                                   "+ : Giriş çıkış kaydı arasında gün dönümü var"));
    const double h = bands.lineHeight();
    const double left = frame.body().left();
    TimesheetPersonForm form(doc, context, bands);

    ColumnSet columns;
    form.addDayColumns(columns, true, 72);
    for (const auto &c : kHours) {
        const QString day = field(c.day);
        columns.add({field(c.key), QString::fromUtf16(c.heading), 31, bands.right(),
                     [day](const ReportRow &r) { return ReportFormat::clockOrDots(r.integer(day)); }, true, 0});
    }
    columns.add({QStringLiteral("GirisIzin1"), QStringLiteral("Giriş İzin"), 46, bands.right(),
                 [&](const ReportRow &r) {
                     return TimesheetPersonForm::leaveColumn(r, context.lookups, QStringLiteral("GirisIzinTip"),
                                                             QStringLiteral("GirisIzin"));
                 },
                 true, 0});
    columns.add({QStringLiteral("CikisIzin1"), QStringLiteral("Çıkış İzin"), 46, bands.right(),
                 [&](const ReportRow &r) {
                     return TimesheetPersonForm::leaveColumn(r, context.lookups, QStringLiteral("CikisIzinTip"),
                                                             QStringLiteral("CikisIzin"));
                 },
                 true, 0});
    columns.add({QStringLiteral("SSK"), QStringLiteral("Ssk"), 14, bands.centre(),
                 [](const ReportRow &r) { return ReportFormat::sskFlag(r.integer(QStringLiteral("SSK"))); }, true, 0});
    columns.add({QStringLiteral("Grup"), QStringLiteral("Grup"), 20, bands.right(),
                 [](const ReportRow &r) { return QString::number(r.integer(QStringLiteral("Grup"))); }, true, 0});
    columns.pack(left, 2);

    // The spreadsheet copy: the date in column 2, every further column after it.
    QHash<QString, int> mirrorColumns;
    for (int i = 0; i < columns.columns().size(); ++i)
        mirrorColumns.insert(columns.columns().at(i).key, i + 2);
    ReportMirrorWriter mirror(doc.startMirror(), mirrorColumns);
    mirror.mirror().reset();
    {
        Band head;
        head.addLine(h);
        head.text(left, 200, doc.title, bands.bold());
        head.text(left + 200, 200, context.companyName, bands.plain());
        head.text(left + 400, 50, QStringLiteral("Başlangıç :"), bands.plain());
        head.text(left + 450, 50, context.fromText, bands.plain());
        head.text(left + 500, 50, QStringLiteral("Bitiş :"), bands.plain());
        head.text(left + 550, 50, context.toText, bands.plain());
        mirror.write(head);
    }

    BandWriter writer(doc, frame, context.progress);
    bands.install(writer, doc.title, true);
    const auto head = [&](const ReportRow &first) {
        Band b = form.personHead(first, false, 4);
        b.addLine(3);
        b.addLine(h);
        for (const ColumnSet::Column *c : columns.visibleColumns())
            b.text(c->x, c->width, c->heading, bands.headingStyle(c->style), c->key);
        b.addLine(2);
        b.rule(left, columns.right(), 1, bands.rule());
        return b;
    };
    form.install(
        writer,
        [&](const ReportRow &first) {
            Band b = head(first);
            mirror.write(b);
            return b;
        },
        [&](const ReportRow &last) {
            const ReportRow &t = form.totals(last);
            const auto n = [&t](const char *name) { return t.integer(field(name)); };
            Band b;
            b.addLine(2);
            b.rule(left, columns.right(), 1, bands.rule());
            b.addLine(h);
            const ColumnSet::Column *date = columns.find(QStringLiteral("CikisDate"));
            b.text(date->x, 60, QStringLiteral("TOPLAM"), bands.bold(), date->key);
            for (const auto &c : kHours) {
                const ColumnSet::Column *col = columns.find(field(c.key));
                b.text(col->x - 6, col->width + 6, ReportFormat::clockOrDots(n(c.total)), bands.rightBold(), col->key);
            }
            for (const char *key : {"GirisIzin", "CikisIzin"}) {
                const ColumnSet::Column *col = columns.find(field(key) + QLatin1Char('1'));
                b.text(col->x, col->width, ReportFormat::clockOrDots(n(key)), bands.rightBold(), col->key);
            }
            const ColumnSet::Column *ssk = columns.find(QStringLiteral("SSK"));
            b.text(ssk->x - 6, ssk->width + 6, QString::number(n("SSK")), bands.rightBold(), ssk->key);

            // Day counts on one line; leave and balancing totals as a small table.
            const auto labelled = [&](double x, double labelWidth, const QString &label, const QString &value,
                                      double valueWidth = 24) {
                b.text(x, labelWidth, label, bands.plain());
                b.text(x + labelWidth, valueWidth, value, bands.right());
            };
            b.addLine(h + 2);
            b.text(left, 80, QStringLiteral("Gün Toplamları :"), bands.bold());
            double x = left + 80;
            const struct
            {
                const char16_t *label;
                const char *field;
            } counts[] = {{u"Normal :", "NorGun"},       {u"Devamsız :", "DevGun"}, {u"Hafta Tatili :", "HHTGun"},
                          {u"Genel Tatil :", "HRTGun"}, {u"İzin :", "IzinGun"}};
            for (const auto &c : counts) {
                labelled(x, 52, QString::fromUtf16(c.label), QString::number(n(c.field)));
                x += 90;
            }
            b.addLine(h);
            b.text(left, 80, QStringLiteral("İzin Toplamları :"), bands.bold());
            b.text(left + 80 + 50, 24, QStringLiteral("Gün"), bands.rightBold());
            b.text(left + 80 + 78, 30, QStringLiteral("Saat"), bands.rightBold());
            b.text(left + 300, 70, QStringLiteral("Denkleştirme :"), bands.bold());
            b.text(left + 300 + 70 + 44, 30, QStringLiteral("Saat"), bands.rightBold());
            const struct
            {
                const char16_t *label;
                const char *days;
                const char *hours;
            } leaves[] = {{u"Yıllık:", "IzGunYillik", "IzSaatYillik"},
                          {u"Vizite :", "IzGunVizite", "IzSaatVizite"},
                          {u"Rapor :", "IzGunRapor", "IzSaatRapor"},
                          {u"Ücretli :", "IzGunUcretli", "IzSaatUcretli"},
                          {u"Ücretsiz :", "IzGunUcretsiz", "IzSaatUcretsiz"}};
            const struct
            {
                const char16_t *label;
                const char *field;
            } balancing[] = {{u"Çalışma :", "Denklestir"}, {u"İzin :", "DenkIzinSaat"}};
            for (int i = 0; i < int(std::size(leaves)); ++i) {
                b.addLine(h);
                const auto &l = leaves[i];
                labelled(left + 80, 50, QString::fromUtf16(l.label), QString::number(n(l.days)));
                b.text(left + 80 + 78, 30, ReportFormat::clock(n(l.hours)), bands.right());
                if (i < int(std::size(balancing)))
                    labelled(left + 370, 44, QString::fromUtf16(balancing[i].label),
                             ReportFormat::clock(n(balancing[i].field)), 30);
            }
            b.addLine(h);
            mirror.write(b);
            return b;
        },
        [&] { mirror.newSheetWhenFull(); });

    form.installDetail(writer, columns, [&](const Band &b) { mirror.write(b); });
    form.run(writer, request.filter);
    return result;
}
