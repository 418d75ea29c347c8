#pragma once

#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>

#include <memory>

class ReportDocument;

// Shows one page of a generated document at a zoom, painted on demand from
// the stored items (a few rendered pages are kept; zooming drops them).
class ReportPreviewView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    static constexpr int MinZoom = 20;
    static constexpr int MaxZoom = 250;

    explicit ReportPreviewView(std::shared_ptr<const ReportDocument> document, QWidget *parent = nullptr);

    // Shows another copy of the same report (more pages of a report still
    // being generated, or its finished document): the current page, zoom and
    // rendered pages stay.
    void setDocument(std::shared_ptr<const ReportDocument> document);

    int pageCount() const;
    int page() const { return m_page; } // 1-based
    void setPage(int page);
    int zoom() const { return m_zoom; }
    void setZoom(int percent);
    void fitPage();
    void fitWidth();
    // The key of the keyed line under a viewport position, empty when none.
    QString lineKeyAt(const QPoint &position) const;

Q_SIGNALS:
    void pageChanged(int page);
    void zoomChanged(int percent);
    // A keyed line was double-clicked.
    void lineActivated(const QString &key);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QSize pageSizePixels() const;
    QPoint pageOrigin() const;
    void updateScrollBars();
    const QImage &rendered(int pageIndex);

    std::shared_ptr<const ReportDocument> m_document;
    int m_page = 1;
    int m_zoom = 80;
    QHash<int, QImage> m_cache;
};
