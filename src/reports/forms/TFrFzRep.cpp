#include "reports/forms/TFrFzRep.h"

#include "common/Moment.h"
#include "reports/ReportContext.h"
#include "reports/ReportRequest.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFormat.h"
#include "reports/forms/OvertimeChoice.h"
#include "reports/forms/SummaryForm.h"
#include "store/Database.h"

#include <QSqlQuery>

namespace {
// The class columns left to right: heading and per-day column.
const struct
{
    const char16_t *heading;
    const char *field;
} kClasses[] = {{u"Haftaiçi", "Fazla1"}, {u"H.sonu", "Fazla2"}, {u"Resmi", "Fazla3"}, {u"Dini", "Fazla5"}, {u"Akdi", "Fazla4"}};

// "dd.mm hh:nn"; nothing for a missing punch.
QString dayAndTime(const QString &storage)
{
    const Moment m = Moment::fromStorageText(storage);
    if (m.isEmpty())
        return {};
    return QStringLiteral("%1.%2 %3")
        .arg(m.date().day(), 2, 10, QLatin1Char('0'))
        .arg(m.date().month(), 2, 10, QLatin1Char('0'))
        .arg(m.time().toString(QStringLiteral("HH:mm")));
}
} // namespace

GeneratedReport TFrFzRep::generate(ReportContext &context, const ReportRequest &request)
{
    const OvertimeChoice choice(request.overtime);
    GeneratedReport result = GeneratedReport::forKind(7);
    ReportDocument &doc = *result.document;

    const QList<ReportRow> rows =
        SummaryForm::readAll(context.db, choice.dataSet(context.settings.tableNames, request.filter, true));

    SummaryForm form(doc, context, request.filter);
    bool firstLine = true;
    form.addPersonColumns([&firstLine] { return !firstLine; });
    form.addSelectionColumn(SummaryForm::selectionHeading(rows));
    form.columns().add({QStringLiteral("GirisCikis"), QStringLiteral("Giriş / Çıkış"), 140, form.bands().plain(),
                        [](const ReportRow &r) -> QString {
                            return dayAndTime(r.text(QStringLiteral("Giris"))) + QStringLiteral("->")
                                + dayAndTime(r.text(QStringLiteral("Cikis")));
                        },
                        true, 0});
    form.addValueColumn(QStringLiteral("Cal"), QStringLiteral("Süre"), 45,
                        [](const ReportRow &r) { return ReportFormat::clockOrBlank(r.integer(QStringLiteral("Cal"))); });
    for (const auto &c : kClasses) {
        const QString key = QString::fromLatin1(c.field);
        form.addValueColumn(key, QString::fromUtf16(c.heading), 45,
                            [key](const ReportRow &r) { return ReportFormat::clockOrBlank(r.integer(key)); });
    }
    form.pack();
    form.install(choice.caption());

    // Class totals in print order.
    RunningSums sums(std::size(kClasses));
    form.installTotals(QStringLiteral("Toplam :"), QStringLiteral("Toplam Personel : "), QStringLiteral("Genel Toplam :"),
                       sums, [](const std::vector<qint64> &s) {
                           QList<SummaryForm::Total> out;
                           for (size_t i = 0; i < s.size(); ++i)
                               out.append(SummaryForm::Total{QString::fromLatin1(kClasses[i].field), ReportFormat::clock(s.at(i))});
                           return out;
                       });
    QVariant lastPerson;
    form.writer().setBeforeDetail([&](const ReportRow &row) {
        const QVariant person = row.value(QStringLiteral("Sicil"));
        firstLine = !lastPerson.isValid() || person != lastPerson;
        lastPerson = person;
        if (firstLine)
            form.group().countPerson();
        for (size_t i = 0; i < std::size(kClasses); ++i)
            sums.add(i, row.integer(QString::fromLatin1(kClasses[i].field)));
    });
    form.writer().setDetail([&](const ReportRow &row) { return form.columns().rowBand(row, form.lineHeight()); });
    form.write(rows);
    return result;
}
