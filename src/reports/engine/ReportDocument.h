#pragma once

#include "reports/engine/ExportFormat.h"
#include "reports/engine/ReportPage.h"
#include "reports/engine/ReportStyle.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class SpreadsheetMirror;

// A generated report: pages of positioned items plus the pools the items
// point into (styles, strings, column keys, images as PNG bytes). It holds no
// painter or font objects, so it can be built on a worker thread, saved and
// read back without a display.
class ReportDocument
{
public:
    ReportDocument();
    ~ReportDocument();
    ReportDocument(const ReportDocument &) = delete;
    ReportDocument &operator=(const ReportDocument &) = delete;

    QString title;
    // The export formats the save dialog offers for this report (format bits).
    int exportMask = ExportFormat::NoText;
    // Set for a report read from a saved file: it cannot be saved again.
    bool openedFromFile = false;

    int styleId(const ReportStyle &style);
    int stringId(const QString &text);
    int columnId(const QString &key);
    int lineKeyId(const QString &key);
    int addImage(const QByteArray &png);

    const QList<ReportStyle> &styles() const { return m_styles; }
    const QStringList &strings() const { return m_strings; }
    const QStringList &columnKeys() const { return m_columnKeys; }
    const QList<QByteArray> &images() const { return m_images; }
    const ReportStyle &style(int id) const { return m_styles.at(id); }
    const QString &string(int id) const { return m_strings.at(id); }
    const QString &lineKey(int id) const { return m_lineKeys.at(id); }
    // The key of the keyed line at `point` (points on page `index`), empty when none.
    QString lineKeyAt(int index, const QPointF &point) const;

    ReportPage &newPage(const QSizeF &size);
    int pageCount() const { return int(m_pages.size()); }
    const ReportPage &page(int index) const { return m_pages.at(index); }
    ReportPage &page(int index) { return m_pages[index]; }
    const QList<ReportPage> &pages() const { return m_pages; }
    int nextLine() { return m_lines++; }
    int lineCount() const { return m_lines; }

    // The layout-keeping spreadsheet copy some reports fill while they print.
    SpreadsheetMirror *mirror() const { return m_mirror.get(); }
    SpreadsheetMirror &startMirror();

    // Used by the saved-file reader: replaces every pool at once.
    void restore(QList<ReportStyle> styles, QStringList strings, QStringList columnKeys, QList<QByteArray> images,
                 QList<ReportPage> pages, int lineCount);

    // Same pages, pools and title (what a saved file must restore).
    bool sameContent(const ReportDocument &other) const;

    // Told on the generating thread each time the last page is complete, so
    // a preview can show the pages while the rest is still being laid out.
    using PageSink = std::function<void(const ReportDocument &)>;
    void setPageSink(PageSink sink) { m_pageSink = std::move(sink); }
    void pageClosed()
    {
        if (m_pageSink)
            m_pageSink(*this);
    }
    // The title, pools and first `pages` pages, for a reader on another
    // thread; the containers are shared until this document grows.
    std::shared_ptr<ReportDocument> snapshot(int pages) const;

private:
    QList<ReportStyle> m_styles;
    QHash<ReportStyle, int> m_styleIndex;
    QStringList m_strings;
    QHash<QString, int> m_stringIndex;
    QStringList m_columnKeys;
    QHash<QString, int> m_columnIndex;
    QStringList m_lineKeys;
    QHash<QString, int> m_lineKeyIndex;
    QList<QByteArray> m_images;
    QList<ReportPage> m_pages;
    int m_lines = 0;
    std::unique_ptr<SpreadsheetMirror> m_mirror;
    PageSink m_pageSink;
};
