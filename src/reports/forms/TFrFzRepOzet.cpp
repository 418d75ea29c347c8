#include "reports/forms/TFrFzRepOzet.h"

#include "reports/ReportContext.h"
#include "reports/ReportRequest.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFormat.h"
#include "reports/forms/OvertimeChoice.h"
#include "reports/forms/SummaryForm.h"
#include "store/Database.h"

#include <QSqlQuery>

namespace {
// Class columns left to right with their class number; then "Toplam".
const struct
{
    const char16_t *heading;
    const char *field;
    int overtimeClass;
} kSummaryClasses[] = {{u"Haftaiçi", "Fz1", 1}, {u"H.sonu", "Fz2", 2}, {u"Resmi", "Fz3", 3}, {u"Akdi", "Fz4", 4}, {u"Dini", "Fz5", 5}};
const QString kTotal = QStringLiteral("FzToplam");

// Chosen columns are 65 points apart.
constexpr double kClassWidth = 65 - SummaryForm::gap();
} // namespace

GeneratedReport TFrFzRepOzet::generate(ReportContext &context, const ReportRequest &request)
{
    const OvertimeChoice choice(request.overtime);
    GeneratedReport result = GeneratedReport::forKind(22);
    ReportDocument &doc = *result.document;

    const QList<ReportRow> rows =
        SummaryForm::readAll(context.db, choice.dataSet(context.settings.tableNames, request.filter, false));

    // The sum of the chosen classes of a row.
    const auto rowTotal = [&choice](const ReportRow &row) {
        qint64 sum = 0;
        for (const auto &c : kSummaryClasses)
            if (choice.chosen(c.overtimeClass))
                sum += row.integer(QString::fromLatin1(c.field));
        return sum;
    };

    SummaryForm form(doc, context, request.filter);
    form.addPersonColumns();
    form.addSelectionColumn(SummaryForm::selectionHeading(rows));
    for (const auto &c : kSummaryClasses) {
        const QString key = QString::fromLatin1(c.field);
        form.addValueColumn(key, QString::fromUtf16(c.heading), kClassWidth,
                            [key](const ReportRow &r) { return ReportFormat::clockOrDashes(r.integer(key)); });
        form.columns().setVisible(key, choice.chosen(c.overtimeClass));
    }
    form.addValueColumn(kTotal, QStringLiteral("Toplam"), kClassWidth,
                        [&rowTotal](const ReportRow &r) { return ReportFormat::clockOrDashes(rowTotal(r)); });
    form.pack();
    form.install({});

    // Sums of the five classes and of the row totals (index 5).
    RunningSums sums(6);
    form.installTotals(QStringLiteral("Toplam :"), QStringLiteral("Toplam Personel :"), QStringLiteral("Genel Toplam :"),
                       sums, [&choice](const std::vector<qint64> &s) {
                           QList<SummaryForm::Total> out;
                           for (size_t i = 0; i < 5; ++i)
                               if (choice.chosen(kSummaryClasses[i].overtimeClass))
                                   out.append(SummaryForm::Total{QString::fromLatin1(kSummaryClasses[i].field),
                                                                 ReportFormat::clockOrDashes(s.at(i))});
                           out.append(SummaryForm::Total{kTotal, ReportFormat::clockOrDashes(s.at(5))});
                           return out;
                       });
    form.writer().setBeforeDetail([&](const ReportRow &row) {
        form.group().countPerson();
        for (size_t i = 0; i < 5; ++i)
            sums.add(i, row.integer(QString::fromLatin1(kSummaryClasses[i].field)));
        sums.add(5, rowTotal(row));
    });
    form.writer().setDetail([&](const ReportRow &row) { return form.columns().rowBand(row, form.lineHeight()); });
    form.write(rows);
    return result;
}
