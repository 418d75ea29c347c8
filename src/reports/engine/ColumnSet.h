#pragma once

#include "reports/engine/Band.h"
#include "reports/engine/ReportRow.h"

#include <QList>
#include <QString>

#include <functional>

// The columns of a tabular report whose set changes per run: each has a key,
// a heading, a width, an alignment, a formatter and a visible switch; the
// visible ones are packed from the left.
class ColumnSet
{
public:
    struct Column
    {
        QString key;
        QString heading;
        double width = 40;
        int style = 0;       // document style of the cells (alignment lives there)
        std::function<QString(const ReportRow &)> format;
        bool visible = true;
        double x = 0;        // set by pack()
    };

    void add(Column column) { m_columns.append(std::move(column)); }
    bool setVisible(const QString &key, bool visible);
    // Places the visible columns from `left`, `gap` points apart.
    void pack(double left, double gap = 2);

    const QList<Column> &columns() const { return m_columns; }
    const Column *find(const QString &key) const;
    QList<const Column *> visibleColumns() const;
    double right() const; // right edge of the last visible column

    // One line of headings (in `headingStyle`) / of a row's formatted cells.
    void headingLine(Band &band, double height, int headingStyle) const;
    void rowLine(Band &band, const ReportRow &row, double height) const;
    // A detail band of one row line.
    Band rowBand(const ReportRow &row, double height) const;

private:
    QList<Column> m_columns;
};
