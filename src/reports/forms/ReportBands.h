#pragma once

#include "reports/engine/Band.h"
#include "reports/engine/PageFrame.h"

class BandWriter;
class ColumnSet;
class ReportDocument;
struct ReportContext;

// The page head and foot every form prints: company name, title, the report
// dates and the criteria line; the page number and the print date. Also the
// common styles, so that the forms look alike.
class ReportBands
{
public:
    ReportBands(ReportDocument &document, const ReportContext &context, const PageFrame &frame,
                double fontSize = 7.0);

    int plain() const { return m_plain; }
    int bold() const { return m_bold; }
    int right() const { return m_right; }
    int rightBold() const { return m_rightBold; }
    int centre() const { return m_centre; }
    int centreBold() const { return m_centreBold; }
    int rule() const { return m_rule; }
    double lineHeight() const { return m_lineHeight; }

    // withDates: print "Başlangıç :" and "Bitiş :" with the context's texts.
    Band pageHeader(const QString &title, bool withDates) const;
    Band pageFooter(int page) const;
    // Sets both on a writer.
    void install(BandWriter &writer, const QString &title, bool withDates) const;
    // The column header of a tabular form: the visible headings in `style`
    // and a rule under them.
    Band columnHeader(const ColumnSet &columns, int style) const;
    // A thin gap and a rule across the page body: under column heads and
    // above summaries.
    void closingRule(Band &band) const;
    // A line printed in every page footer, e.g. the meaning of "*" and "+".
    void setLegend(const QString &legend) { m_legend = legend; }
    // The style `base` bold and one size smaller: column headings that must
    // fit narrow columns.
    int headingStyle(int base) const;

private:
    ReportDocument &m_doc;
    const ReportContext &m_context;
    PageFrame m_frame;
    int m_plain, m_bold, m_right, m_rightBold, m_centre, m_centreBold, m_title, m_rule;
    double m_lineHeight;
    double m_titleHeight;
    QString m_legend;
};
