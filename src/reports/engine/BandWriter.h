#pragma once

#include "reports/engine/Band.h"
#include "reports/engine/GroupLevel.h"
#include "reports/engine/PageFrame.h"
#include "reports/engine/ReportRow.h"

#include <array>
#include <functional>

class Progress;
class ReportDocument;

// Places the bands of a report on pages: page header, column header, up to
// two group levels, detail, summary and page footer. A band that does not fit
// on the rest of a page moves to the next one whole; a band taller than a page
// is split between its lines. Every band checks the cancel flag (throws
// ReportCancelled) and every new page reports "Sayfa n".
class BandWriter
{
public:
    BandWriter(ReportDocument &document, const PageFrame &frame, Progress *progress = nullptr);

    void setPageHeader(std::function<Band(int page)> band) { m_pageHeader = std::move(band); }
    void setPageFooter(std::function<Band(int page)> band) { m_pageFooter = std::move(band); }
    void setColumnHeader(std::function<Band()> band) { m_columnHeader = std::move(band); }
    // level 0 is the outer group, 1 the inner one.
    void setGroup(int level, GroupLevel group) { m_groups.at(size_t(level)) = std::move(group); }
    GroupLevel &group(int level) { return m_groups.at(size_t(level)); }
    // Runs before a detail band is built (per-row computations).
    void setBeforeDetail(std::function<void(const ReportRow &)> hook) { m_beforeDetail = std::move(hook); }
    void setDetail(std::function<Band(const ReportRow &)> band) { m_detail = std::move(band); }
    void setSummary(std::function<Band()> band) { m_summary = std::move(band); }

    void addRow(const ReportRow &row);
    // Closes the open groups, prints the summary and the last page footer.
    void finish();

    // Places an extra band at the current position (forms with free parts).
    void place(const Band &band);

    int pageNumber() const { return m_pageNumber; }
    int rowCount() const { return m_rows; }
    const PageFrame &frame() const { return m_frame; }

private:
    void openPage();
    void closePage();
    void newPage();
    void placeLines(const Band &band, qsizetype from, qsizetype to);
    void checkCancel() const;
    void closeGroups(int fromLevel);
    void openGroups(int fromLevel, const ReportRow &row);

    ReportDocument &m_doc;
    PageFrame m_frame;
    Progress *m_progress;

    std::function<Band(int)> m_pageHeader;
    std::function<Band(int)> m_pageFooter;
    std::function<Band()> m_columnHeader;
    std::array<GroupLevel, 2> m_groups;
    std::function<void(const ReportRow &)> m_beforeDetail;
    std::function<Band(const ReportRow &)> m_detail;
    std::function<Band()> m_summary;

    bool m_pageOpen = false;
    int m_pageIndex = -1;
    int m_pageNumber = 0;
    double m_y = 0;
    double m_bottom = 0; // where the page footer starts
    Band m_footerBand;
    int m_rows = 0;
    bool m_started = false;
    std::array<bool, 2> m_groupOpen{false, false};
    std::array<bool, 2> m_groupSeen{false, false};
    std::array<QString, 2> m_keys;
    ReportRow m_lastRow;
};
