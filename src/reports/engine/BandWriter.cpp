#include "reports/engine/BandWriter.h"

#include "common/Progress.h"
#include "reports/engine/ReportCancelled.h"
#include "reports/engine/ReportDocument.h"

BandWriter::BandWriter(ReportDocument &document, const PageFrame &frame, Progress *progress)
    : m_doc(document), m_frame(frame), m_progress(progress)
{
}

void BandWriter::checkCancel() const
{
    if (m_progress && m_progress->isCancelled())
        throw ReportCancelled();
}

void BandWriter::openPage()
{
    ++m_pageNumber;
    m_doc.newPage(m_frame.size);
    m_pageIndex = m_doc.pageCount() - 1;
    m_pageOpen = true;
    if (m_progress)
        m_progress->setText(QStringLiteral("Sayfa %1").arg(m_pageNumber));
    const QRectF body = m_frame.body();
    m_y = body.top();
    m_footerBand = m_pageFooter ? m_pageFooter(m_pageNumber) : Band(BandKind::PageFooter);
    m_footerBand.setKind(BandKind::PageFooter);
    m_bottom = body.bottom() - m_footerBand.height();
    if (m_pageHeader) {
        Band header = m_pageHeader(m_pageNumber);
        header.setKind(BandKind::PageHeader);
        placeLines(header, 0, header.lines().size());
    }
    if (m_columnHeader) {
        Band columns = m_columnHeader();
        columns.setKind(BandKind::ColumnHeader);
        placeLines(columns, 0, columns.lines().size());
    }
}

void BandWriter::closePage()
{
    if (!m_pageOpen)
        return;
    m_y = m_bottom;
    const double bottom = m_bottom;
    m_bottom = m_frame.body().bottom();
    placeLines(m_footerBand, 0, m_footerBand.lines().size());
    m_bottom = bottom;
    m_pageOpen = false;
    m_doc.pageClosed();
}

void BandWriter::newPage()
{
    closePage();
    openPage();
}

void BandWriter::placeLines(const Band &band, qsizetype from, qsizetype to)
{
    ReportPage *page = &m_doc.page(m_pageIndex);
    for (qsizetype i = from; i < to; ++i) {
        const Band::Line &line = band.lines().at(i);
        const int lineNo = m_doc.nextLine();
        for (const Band::Piece &piece : line.pieces) {
            ReportItem item;
            item.rect = piece.rect.translated(0, m_y);
            item.kind = piece.kind;
            item.band = band.kind();
            item.style = piece.style;
            item.line = lineNo;
            if (piece.kind == ItemKind::Text) {
                item.ref = m_doc.stringId(piece.text);
                if (!piece.column.isEmpty())
                    item.column = qint16(m_doc.columnId(piece.column));
            } else if (piece.kind == ItemKind::Image) {
                item.ref = piece.image;
            }
            page->items.append(item);
        }
        if (!line.key.isEmpty()) {
            const QRectF body = m_frame.body();
            page->hits.append(HitArea{QRectF(body.left(), m_y, body.width(), line.height), m_doc.lineKeyId(line.key)});
        }
        m_y += line.height;
    }
}

void BandWriter::place(const Band &band)
{
    checkCancel();
    if (!m_pageOpen)
        openPage();
    const double height = band.height();
    if (m_y + height <= m_bottom + 1e-6) {
        placeLines(band, 0, band.lines().size());
        return;
    }
    // Kept together on a fresh page when it fits on one.
    const double freshTop = [&] {
        double top = m_frame.body().top();
        if (m_pageHeader)
            top += m_pageHeader(m_pageNumber + 1).height();
        if (m_columnHeader)
            top += m_columnHeader().height();
        return top;
    }();
    const double freshRoom = m_bottom - freshTop;
    if (height <= freshRoom + 1e-6) {
        newPage();
        placeLines(band, 0, band.lines().size());
        return;
    }
    // Taller than a page: split between lines; a single line taller than a
    // whole page is still printed (clipped by the page), never dropped.
    qsizetype i = 0;
    const qsizetype n = band.lines().size();
    while (i < n) {
        const double lineHeight = band.lines().at(i).height;
        if (m_y + lineHeight > m_bottom + 1e-6 && m_y > freshTop + 1e-6) {
            newPage();
            continue;
        }
        placeLines(band, i, i + 1);
        ++i;
    }
}

void BandWriter::closeGroups(int fromLevel)
{
    for (int level = 1; level >= fromLevel; --level) {
        GroupLevel &g = m_groups.at(size_t(level));
        if (!m_groupOpen.at(size_t(level)))
            continue;
        m_groupOpen.at(size_t(level)) = false;
        if (g.footerEnabled && g.footer) {
            Band footer = g.footer(m_lastRow);
            footer.setKind(BandKind::GroupFooter);
            place(footer);
        }
        if (g.afterFooter)
            g.afterFooter();
    }
}

void BandWriter::openGroups(int fromLevel, const ReportRow &row)
{
    for (int level = fromLevel; level <= 1; ++level) {
        GroupLevel &g = m_groups.at(size_t(level));
        if (!g.enabled || !g.key)
            continue;
        m_keys.at(size_t(level)) = g.key(row);
        if (g.newPage && m_groupSeen.at(size_t(level)) && m_pageOpen)
            newPage();
        m_groupSeen.at(size_t(level)) = true;
        m_groupOpen.at(size_t(level)) = true;
        if (g.headerEnabled && g.header) {
            Band header = g.header(row);
            header.setKind(BandKind::GroupHeader);
            place(header);
        }
    }
}

void BandWriter::addRow(const ReportRow &row)
{
    checkCancel();
    if (!m_pageOpen && !m_started)
        openPage();
    if (!m_started) {
        m_started = true;
        openGroups(0, row);
    } else {
        int changed = -1;
        for (int level = 0; level <= 1; ++level) {
            const GroupLevel &g = m_groups.at(size_t(level));
            if (g.enabled && g.key && g.key(row) != m_keys.at(size_t(level))) {
                changed = level;
                break;
            }
        }
        if (changed >= 0) {
            closeGroups(changed);
            openGroups(changed, row);
        }
    }
    if (m_beforeDetail)
        m_beforeDetail(row);
    if (m_detail) {
        Band detail = m_detail(row);
        detail.setKind(BandKind::Detail);
        place(detail);
    }
    m_lastRow = row;
    ++m_rows;
}

void BandWriter::finish()
{
    if (!m_pageOpen && !m_started)
        openPage();
    if (m_started)
        closeGroups(0);
    if (m_summary) {
        Band summary = m_summary();
        summary.setKind(BandKind::Summary);
        place(summary);
    }
    closePage();
}
