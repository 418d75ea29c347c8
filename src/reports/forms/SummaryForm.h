#pragma once

#include "reports/engine/BandWriter.h"
#include "reports/engine/ColumnSet.h"
#include "reports/engine/PageFrame.h"
#include "reports/forms/ReportBands.h"
#include "reports/forms/RunningSums.h"
#include "reports/forms/SelectionGroup.h"

#include <QList>
#include <QString>
#include <QVariantList>

class Database;
class ReportDocument;
struct ReportContext;

// What the summary forms share: a landscape page with the common head and
// foot, their columns (headings over an optional caption line), the selection
// grouping, and the label-and-totals lines of group footers and summary.
class SummaryForm
{
public:
    struct Total
    {
        QString key; // column the text stands under
        QString text;
    };

    SummaryForm(ReportDocument &document, ReportContext &context, bool filter);

    ReportBands &bands() { return m_bands; }
    BandWriter &writer() { return m_writer; }
    SelectionGroup &group() { return m_group; }
    ColumnSet &columns() { return m_columns; }
    double lineHeight() const { return m_bands.lineHeight(); }
    double left() const { return m_frame.body().left(); }
    double right() const { return m_frame.body().right(); }

    // "Sicil" (SICILNO) and "Ad Soyad" (AdSoyad); `blankPerson` hides both
    // on lines that continue the person of the line before.
    void addPersonColumns(std::function<bool()> blankPerson = {});
    // The selection value (SECILEN) under `heading`.
    void addSelectionColumn(const QString &heading);
    // A right-aligned column of computed texts.
    void addValueColumn(const QString &key, const QString &heading, double width,
                        std::function<QString(const ReportRow &)> format);

    // Widens column `key` to the room the other visible columns leave on the
    // page and packs the columns.
    void stretch(const QString &key);
    // Packs the columns from the left margin.
    void pack() { m_columns.pack(left(), gap()); }
    static constexpr double gap() { return 4; }

    // Page head and foot and the column header: the caption line when not
    // empty, then one heading line per column set (the form's own when none
    // are given). Call once the columns are packed.
    void install(const QString &caption, QList<const ColumnSet *> headingSets = {});

    // A line of `band`: `label` and `count` at the left, `totalLabel` ending
    // before the first total, every total under its column of `set`.
    void addTotalsLine(Band &band, const ColumnSet &set, const QString &label, const QString &count,
                       const QString &totalLabel, const QList<Total> &totals) const;
    // A rule and one such line over the form's own columns.
    Band totalsBand(const QString &label, const QString &count, const QString &totalLabel,
                    const QList<Total> &totals) const;

    // Group footers ("Personel sayısı :", `groupTotalLabel` and the group's
    // sums) and the summary (`personsLabel` with the report's person count,
    // `totalLabel` and the report's sums); `format` turns sums into the
    // texts under their columns. The group sums restart after each footer.
    void installTotals(const QString &groupTotalLabel, const QString &personsLabel, const QString &totalLabel,
                       RunningSums &sums, std::function<QList<Total>(const std::vector<qint64> &)> format);

    // Every row of a query with bound values.
    static QList<ReportRow> readAll(Database &db, const QString &sql, const QVariantList &bindings = {});
    // The selection column's heading: SECILENSAHA of the first row.
    static QString selectionHeading(const QList<ReportRow> &rows);
    // Writes the rows and finishes the document.
    void write(const QList<ReportRow> &rows);

private:
    // Bold in the column's alignment, smaller when the heading is wider
    // than its column.
    int headingStyle(const ColumnSet::Column &column);

    ReportDocument &m_doc;
    PageFrame m_frame;
    ReportBands m_bands;
    BandWriter m_writer;
    SelectionGroup m_group;
    ColumnSet m_columns;
};
