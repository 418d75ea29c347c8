#include "reports/forms/SummaryForm.h"

#include "reports/ReportContext.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/ReportFormat.h"
#include "store/Database.h"

#include <QSqlQuery>

#include <algorithm>

namespace {
constexpr double kLabelWidth = 80;
} // namespace

SummaryForm::SummaryForm(ReportDocument &document, ReportContext &context, bool filter)
    : m_doc(document),
      m_frame(PageFrame::a4Landscape()),
      m_bands(document, context, m_frame, 7),
      m_writer(document, m_frame, context.progress),
      m_group(filter)
{
}

void SummaryForm::addPersonColumns(std::function<bool()> blankPerson)
{
    const auto text = [blankPerson](const char *field) {
        const QString key = QString::fromLatin1(field);
        return [key, blankPerson](const ReportRow &row) {
            return blankPerson && blankPerson() ? QString() : row.text(key);
        };
    };
    m_columns.add({QStringLiteral("SICILNO"), QStringLiteral("Sicil"), 50, m_bands.plain(), text("SICILNO"), true, 0});
    m_columns.add({QStringLiteral("AdSoyad"), QStringLiteral("Ad Soyad"), 120, m_bands.plain(), text("AdSoyad"), true, 0});
}

void SummaryForm::addSelectionColumn(const QString &heading)
{
    m_columns.add({QStringLiteral("SECILEN"), heading, 100, m_bands.plain(),
                   [](const ReportRow &row) { return SelectionGroup::value(row); }, true, 0});
}

void SummaryForm::addValueColumn(const QString &key, const QString &heading, double width,
                                 std::function<QString(const ReportRow &)> format)
{
    m_columns.add({key, heading, width, m_bands.right(), std::move(format), true, 0});
}

void SummaryForm::stretch(const QString &key)
{
    double used = 0;
    int visible = 0;
    for (const ColumnSet::Column &c : m_columns.columns()) {
        if (c.visible && c.key != key) {
            used += c.width;
            ++visible;
        }
    }
    ColumnSet widened;
    for (ColumnSet::Column c : m_columns.columns()) {
        if (c.key == key)
            c.width = right() - left() - used - gap() * visible;
        widened.add(std::move(c));
    }
    m_columns = std::move(widened);
    pack();
}

int SummaryForm::headingStyle(const ColumnSet::Column &column)
{
    const int bold = column.style == m_bands.right() ? m_bands.rightBold() : m_bands.bold();
    ReportStyle style = m_doc.style(bold);
    while (style.pointSize > 5 && ReportFonts::textWidth(style, column.heading) > column.width)
        style.pointSize -= 0.5;
    return m_doc.styleId(style);
}

void SummaryForm::install(const QString &caption, QList<const ColumnSet *> headingSets)
{
    if (headingSets.isEmpty())
        headingSets.append(&m_columns);
    m_bands.install(m_writer, m_doc.title, true);
    m_writer.setColumnHeader([this, caption, headingSets] {
        const double h = lineHeight();
        Band b;
        if (!caption.isEmpty()) {
            b.addLine(h);
            b.text(left(), right() - left(), caption, m_bands.bold());
        }
        for (const ColumnSet *set : headingSets) {
            b.addLine(h);
            for (const ColumnSet::Column *c : set->visibleColumns())
                b.text(c->x, c->width, c->heading, headingStyle(*c), c->key);
        }
        b.addLine(2);
        b.rule(left(), right(), 1, m_bands.rule());
        return b;
    });
}

void SummaryForm::addTotalsLine(Band &band, const ColumnSet &set, const QString &label, const QString &count,
                                const QString &totalLabel, const QList<Total> &totals) const
{
    band.addLine(lineHeight());
    if (!label.isEmpty()) {
        band.text(left(), kLabelWidth, label, m_bands.bold(), QStringLiteral("SICILNO"));
        band.text(left() + kLabelWidth + gap(), 50, count, m_bands.bold(), QStringLiteral("AdSoyad"));
    }
    double firstX = right();
    for (const Total &t : totals) {
        const ColumnSet::Column *c = set.find(t.key);
        if (!c || !c->visible)
            continue;
        firstX = std::min(firstX, c->x);
        band.text(c->x, c->width, t.text, m_bands.rightBold(), c->key);
    }
    if (!totalLabel.isEmpty())
        band.text(firstX - gap() - kLabelWidth, kLabelWidth, totalLabel, m_bands.rightBold());
}

Band SummaryForm::totalsBand(const QString &label, const QString &count, const QString &totalLabel,
                             const QList<Total> &totals) const
{
    Band b;
    b.addLine(2);
    b.rule(left(), right(), 1, m_bands.rule());
    addTotalsLine(b, m_columns, label, count, totalLabel, totals);
    return b;
}

void SummaryForm::installTotals(const QString &groupTotalLabel, const QString &personsLabel, const QString &totalLabel,
                                RunningSums &sums, std::function<QList<Total>(const std::vector<qint64> &)> format)
{
    m_group.install(
        m_writer,
        [this, groupTotalLabel, &sums, format](const ReportRow &) {
            return totalsBand(QStringLiteral("Personel sayısı :"), QString::number(m_group.groupPersons()),
                              groupTotalLabel, format(sums.group()));
        },
        [&sums] { sums.resetGroup(); });
    m_writer.setSummary([this, personsLabel, totalLabel, &sums, format] {
        return totalsBand(personsLabel, QString::number(m_group.reportPersons()), totalLabel, format(sums.report()));
    });
}

QList<ReportRow> SummaryForm::readAll(Database &db, const QString &sql, const QVariantList &bindings)
{
    QSqlQuery query = db.exec(sql, bindings);
    QList<ReportRow> rows;
    const auto index = ReportRow::indexOf(query);
    while (query.next())
        rows.append(ReportRow::fromQuery(query, index));
    return rows;
}

QString SummaryForm::selectionHeading(const QList<ReportRow> &rows)
{
    return rows.isEmpty() ? QStringLiteral("Departman") : SelectionGroup::heading(rows.first());
}

void SummaryForm::write(const QList<ReportRow> &rows)
{
    for (const ReportRow &row : rows)
        m_writer.addRow(row);
    m_writer.finish();
}
