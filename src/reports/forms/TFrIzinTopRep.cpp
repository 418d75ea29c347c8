#include "reports/forms/TFrIzinTopRep.h"

#include "reports/ReportContext.h"
#include "reports/ReportRequest.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFormat.h"
#include "reports/forms/LeaveChoice.h"
#include "reports/forms/SummaryForm.h"
#include "store/Database.h"

#include <QHash>
#include <QSqlQuery>

#include <vector>

namespace {
constexpr qsizetype kTypesPerLine = 10;
constexpr double kPersonWidth = 50 + SummaryForm::gap() + 120; // "Sicil" and "Ad Soyad"

QString typeKey(int type)
{
    return QStringLiteral("Izin%1").arg(type);
}
} // namespace

GeneratedReport TFrIzinTopRep::generate(ReportContext &context, const ReportRequest &request)
{
    const LeaveChoice leave(request.leaveTypes, context.lookups);
    GeneratedReport result = GeneratedReport::forKind(13);
    ReportDocument &doc = *result.document;
    const qsizetype types = leave.types().size();
    const QString table = Database::qualified(Location::Data, context.settings.tableNames.dailyResults());

    // Per person the minutes of each chosen type, in the order chosen.
    QHash<qint64, std::vector<qint64>> minutes;
    {
        QSqlQuery q = context.db.exec(QStringLiteral("SELECT s.\"Sicil\", s.\"GirisIzinTip\", s.\"GirisIzin\", "
                                                     "s.\"CikisIzinTip\", s.\"CikisIzin\" FROM %1 s WHERE %2")
                                          .arg(table, leave.condition(QStringLiteral("s"))),
                                      leave.bindings());
        while (q.next()) {
            std::vector<qint64> &sums = minutes[q.value(0).toLongLong()];
            sums.resize(size_t(types), 0);
            for (int side = 0; side < 2; ++side) {
                const int i = leave.indexOf(q.value(1 + 2 * side).toLongLong());
                if (i >= 0)
                    sums.at(size_t(i)) += q.value(2 + 2 * side).toLongLong();
            }
        }
    }
    const QList<ReportRow> rows = SummaryForm::readAll(context.db, QStringLiteral("SELECT DISTINCT s.\"Sicil\" AS \"Sicil\", s.\"SICILNO\" AS \"SICILNO\", "
                                                       "s.\"AdSoyad\" AS \"AdSoyad\" FROM %1 s WHERE %2 "
                                                       "ORDER BY s.\"SICILNO\", s.\"Sicil\"")
                                            .arg(table, leave.condition(QStringLiteral("s"))),
                                        leave.bindings());

    SummaryForm form(doc, context, false);
    const double typeWidth =
        (form.right() - form.left() - kPersonWidth) / double(kTypesPerLine) - SummaryForm::gap();
    std::vector<qint64> current(size_t(types), 0), totals(size_t(types), 0);

    // Line 0 holds the person and the first ten types; every further line
    // ten more types under them.
    const qsizetype lines = (types + kTypesPerLine - 1) / kTypesPerLine;
    std::vector<ColumnSet> continued(size_t(lines - 1));
    form.addPersonColumns();
    for (qsizetype i = 0; i < types; ++i) {
        ColumnSet &set = i < kTypesPerLine ? form.columns() : continued.at(size_t(i / kTypesPerLine - 1));
        if (i % kTypesPerLine == 0 && i > 0)
            set.add({QString(), QString(), kPersonWidth, form.bands().plain(), [](const ReportRow &) { return QString(); }, true, 0});
        set.add({typeKey(leave.types().at(i)), leave.names().at(i), typeWidth, form.bands().right(),
                 [&current, i](const ReportRow &) {
                     const qint64 m = current.at(size_t(i));
                     return m > 0 ? ReportFormat::clock(m) : QString();
                 },
                 true, 0});
    }
    form.pack();
    QList<const ColumnSet *> headings{&form.columns()};
    for (ColumnSet &set : continued) {
        set.pack(form.left(), SummaryForm::gap());
        headings.append(&set);
    }
    form.install({}, headings);

    const auto totalsOf = [&](qsizetype line) {
        QList<SummaryForm::Total> out;
        for (qsizetype i = line * kTypesPerLine; i < std::min(types, (line + 1) * kTypesPerLine); ++i)
            out.append(SummaryForm::Total{typeKey(leave.types().at(i)), ReportFormat::clock(totals.at(size_t(i)))});
        return out;
    };
    int count = 0;
    form.writer().setBeforeDetail([&](const ReportRow &row) {
        ++count;
        current = minutes.value(row.integer(QStringLiteral("Sicil")), std::vector<qint64>(size_t(types), 0));
        for (size_t i = 0; i < current.size(); ++i)
            totals.at(i) += current.at(i);
    });
    form.writer().setDetail([&](const ReportRow &row) {
        Band b = form.columns().rowBand(row, form.lineHeight());
        for (const ColumnSet &set : continued)
            set.rowLine(b, row, form.lineHeight());
        return b;
    });
    form.writer().setSummary([&] {
        Band b = form.totalsBand(QStringLiteral("Personel sayısı"), QString::number(count), QStringLiteral("Toplam :"),
                                 totalsOf(0));
        for (qsizetype line = 1; line < lines; ++line)
            form.addTotalsLine(b, continued.at(size_t(line - 1)), {}, {}, {}, totalsOf(line));
        return b;
    });
    form.write(rows);
    return result;
}
