#include "reports/forms/TFrHHTCalisRep.h"

#include "common/Moment.h"
#include "common/VeskError.h"
#include "reports/ReportContext.h"
#include "reports/ReportRequest.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/ReportFormat.h"
#include "reports/forms/LeaveChoice.h"
#include "reports/forms/SummaryForm.h"
#include "reports/forms/SummaryQuery.h"
#include "store/Database.h"

#include <QHash>
#include <QSqlQuery>


namespace {
const char kAllClasses[] = "IFNULL(s.\"Fazla1\",0)+IFNULL(s.\"Fazla2\",0)+IFNULL(s.\"Fazla3\",0)"
                           "+IFNULL(s.\"Fazla4\",0)+IFNULL(s.\"Fazla5\",0)";

// The kinds of the form. `condition` selects the per-day rows (%1: the
// chosen overtime class); `measure` is summed per row, empty where the last
// column is the day count; `leave` takes the condition from the chosen
// leave types.
struct Variant
{
    int kind;
    const char *condition;
    const char *measure;
    bool leave = false;
};
const Variant kVariants[] = {
    {5, "(s.\"GunTip\">=50 OR s.\"GunTip\"=5) AND s.\"GecKal\">0 AND (s.\"Eksik\">0 OR s.\"GirisIzin\"=0)",
     "IFNULL(s.\"GecKal\",0)"},
    {6, "(s.\"GunTip\">=50 OR s.\"GunTip\"=5) AND s.\"ErGit\">0 AND (s.\"Eksik\">0 OR s.\"CikisIzin\"=0)",
     "IFNULL(s.\"ErGit\",0)"},
    {8, "s.\"GunTip\">=50 AND s.\"Fazla%1\">0", "IFNULL(s.\"Fazla%1\",0)"},
    {9, "s.\"GunTip\">=50 AND s.\"GunTip2\"=64", kAllClasses},
    {10, "s.\"GunTip\">=50 AND s.\"GunTip2\"=16", kAllClasses},
    {11, "s.\"GunTip\"=4 AND s.\"GunTip2\"=128", ""},
    {12, "", "IFNULL(s.\"GirisIzin\",0)+IFNULL(s.\"CikisIzin\",0)", true},
    {23, "(s.\"GunTip\">=50 AND (s.\"GunTip2\"=32 OR s.\"GunTip2\"=64)) OR s.\"GUNTIP3\"=1", ""},
};

// The overtime class names of kind 8's head, classes 1 to 5.
const char16_t *const kClassLabels[] = {u"Hafta içi  ", u"Haftasonu ", u"Resmi Tatil", u"Akdi Tatil",
                                        u"Dini  Bayram"};

const Variant *variantOf(int kind)
{
    for (const Variant &v : kVariants)
        if (v.kind == kind)
            return &v;
    return nullptr;
}

// The matching days of one person.
struct Days
{
    QStringList dates; // "dd" per row, in table order
    qint64 count = 0;
    qint64 sum = 0;
};

// Splits "03,04,17" style day lists into lines no wider than `width`.
QStringList wrapDays(const QStringList &dates, const ReportStyle &style, double width)
{
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < dates.size(); ++i) {
        const QString piece = dates.at(i) + (i + 1 < dates.size() ? QStringLiteral(",") : QString());
        if (!line.isEmpty() && ReportFonts::textWidth(style, line + piece) > width) {
            lines.append(line);
            line.clear();
        }
        line += piece;
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines.append(line);
    return lines;
}
} // namespace

GeneratedReport TFrHHTCalisRep::generate(ReportContext &context, const ReportRequest &request)
{
    const Variant *variant = variantOf(request.kind);
    if (!variant)
        throw VeskError(QStringLiteral("Bilinmeyen rapor türü: %1").arg(request.kind));
    GeneratedReport result = GeneratedReport::forKind(request.kind);
    ReportDocument &doc = *result.document;

    // The condition, its bound values and the head's caption.
    QString condition = QString::fromLatin1(variant->condition);
    QString measure = QString::fromLatin1(variant->measure);
    QVariantList bindings;
    QString caption;
    if (request.kind == 8) {
        if (request.overtimeClass < 1 || request.overtimeClass > 5)
            throw VeskError(QStringLiteral("Fazla mesai türü 1 ile 5 arasında olmalıdır."));
        condition = condition.arg(request.overtimeClass);
        measure = measure.arg(request.overtimeClass);
        caption = QString::fromUtf16(kClassLabels[request.overtimeClass - 1]);
    }
    if (variant->leave) {
        const LeaveChoice leave(request.leaveTypes, context.lookups);
        condition = leave.condition(QStringLiteral("s"));
        bindings = leave.bindings();
        caption = QStringLiteral("İzinler: ") + leave.names().join(QStringLiteral(", "));
    }
    const bool dayCount = measure.isEmpty();
    const PeriodTableNames &names = context.settings.tableNames;

    // The matching per-day rows of every person, in table order.
    QHash<qint64, Days> days;
    {
        QSqlQuery q = context.db.exec(QStringLiteral("SELECT s.\"Sicil\", s.\"BasTarih\", %1 FROM %2 s WHERE (%3) "
                                                     "ORDER BY s.\"KayitNo\"")
                                          .arg(dayCount ? QStringLiteral("0") : measure,
                                               Database::qualified(Location::Data, names.dailyResults()), condition),
                                      bindings);
        while (q.next()) {
            Days &d = days[q.value(0).toLongLong()];
            d.dates.append(QStringLiteral("%1").arg(Moment::fromStorageText(q.value(1).toString()).date().day(), 2, 10,
                                                    QLatin1Char('0')));
            ++d.count;
            d.sum += q.value(2).toLongLong();
        }
    }
    const QList<ReportRow> rows = SummaryForm::readAll(
        context.db,
        SummaryQuery::build(names, request.filter, names.dailyResults(),
                            QStringLiteral("s.\"Sicil\" AS \"Sicil\", s.\"SICILNO\" AS \"SICILNO\", s.\"AdSoyad\" AS \"AdSoyad\""),
                            condition, QStringLiteral("s.\"SICILNO\", s.\"Sicil\""), true),
        bindings);

    SummaryForm form(doc, context, request.filter);
    const double h = form.lineHeight();
    const ReportStyle plain = doc.style(form.bands().plain());

    // The current person's days, set before each line is built.
    Days current;
    QStringList dateLines;
    const auto lastColumn = [dayCount](qint64 count, qint64 sum) {
        return dayCount ? QString::number(count) : ReportFormat::clock(sum);
    };
    form.addPersonColumns();
    form.addSelectionColumn(SummaryForm::selectionHeading(rows));
    form.columns().add({QStringLiteral("Tarihler"), QStringLiteral("Tarihler"), 0, form.bands().plain(),
                        [&](const ReportRow &) { return dateLines.value(0); }, true, 0});
    form.addValueColumn(QStringLiteral("Gun"), QStringLiteral("Gün"), 30,
                        [&](const ReportRow &) { return QString::number(current.count); });
    form.addValueColumn(QStringLiteral("Sure"), dayCount ? QStringLiteral("Gün") : QStringLiteral("Süre"), 45,
                        [&](const ReportRow &) { return lastColumn(current.count, current.sum); });
    form.columns().setVisible(QStringLiteral("Gun"), !dayCount);
    // The dates take the room the other columns leave.
    form.stretch(QStringLiteral("Tarihler"));
    const ColumnSet::Column *datesColumn = form.columns().find(QStringLiteral("Tarihler"));

    // Day count and measure, per group and for the report.
    RunningSums sums(2);
    form.install(caption);
    form.installTotals(QStringLiteral("Toplam:"), QStringLiteral("Genel Toplam: "),
                       dayCount ? QStringLiteral("Toplam Gün") : QStringLiteral("Toplam:"), sums,
                       [&](const std::vector<qint64> &s) {
                           return QList<SummaryForm::Total>{{QStringLiteral("Gun"), QString::number(s.at(0))},
                                                            {QStringLiteral("Sure"), lastColumn(s.at(0), s.at(1))}};
                       });
    form.writer().setBeforeDetail([&](const ReportRow &row) {
        current = days.value(row.integer(QStringLiteral("Sicil")));
        dateLines = wrapDays(current.dates, plain, datesColumn->width);
        form.group().countPerson();
        sums.add(0, current.count);
        sums.add(1, current.sum);
    });
    form.writer().setDetail([&](const ReportRow &row) {
        Band b = form.columns().rowBand(row, h);
        for (qsizetype i = 1; i < dateLines.size(); ++i) {
            b.addLine(h);
            b.text(datesColumn->x, datesColumn->width, dateLines.at(i), form.bands().plain(), datesColumn->key);
        }
        return b;
    });
    form.write(rows);
    return result;
}
