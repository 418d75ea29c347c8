#include "reports/engine/ColumnSet.h"

bool ColumnSet::setVisible(const QString &key, bool visible)
{
    for (Column &c : m_columns) {
        if (c.key == key) {
            c.visible = visible;
            return true;
        }
    }
    return false;
}

void ColumnSet::pack(double left, double gap)
{
    double x = left;
    for (Column &c : m_columns) {
        if (!c.visible)
            continue;
        c.x = x;
        x += c.width + gap;
    }
}

const ColumnSet::Column *ColumnSet::find(const QString &key) const
{
    for (const Column &c : m_columns)
        if (c.key == key)
            return &c;
    return nullptr;
}

QList<const ColumnSet::Column *> ColumnSet::visibleColumns() const
{
    QList<const Column *> out;
    for (const Column &c : m_columns)
        if (c.visible)
            out.append(&c);
    return out;
}

double ColumnSet::right() const
{
    double r = 0;
    for (const Column &c : m_columns)
        if (c.visible)
            r = c.x + c.width;
    return r;
}

void ColumnSet::headingLine(Band &band, double height, int headingStyle) const
{
    band.addLine(height);
    for (const Column &c : m_columns)
        if (c.visible)
            band.text(c.x, c.width, c.heading, headingStyle, c.key);
}

void ColumnSet::rowLine(Band &band, const ReportRow &row, double height) const
{
    band.addLine(height);
    for (const Column &c : m_columns)
        if (c.visible)
            band.text(c.x, c.width, c.format ? c.format(row) : row.text(c.key), c.style, c.key);
}

Band ColumnSet::rowBand(const ReportRow &row, double height) const
{
    Band band;
    rowLine(band, row, height);
    return band;
}
