#include "reports/ui/ReportPreviewView.h"

#include "reports/engine/ReportDocument.h"
#include "reports/output/PagePainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {
constexpr int Margin = 12;
}

ReportPreviewView::ReportPreviewView(std::shared_ptr<const ReportDocument> document, QWidget *parent)
    : QAbstractScrollArea(parent), m_document(std::move(document))
{
    setObjectName(QStringLiteral("Pre"));
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    updateScrollBars();
}

void ReportPreviewView::setDocument(std::shared_ptr<const ReportDocument> document)
{
    const bool wasEmpty = pageCount() == 0;
    m_document = std::move(document);
    m_page = qBound(1, m_page, qMax(1, pageCount()));
    updateScrollBars();
    if (wasEmpty)
        viewport()->update();
}

int ReportPreviewView::pageCount() const
{
    return m_document ? m_document->pageCount() : 0;
}

void ReportPreviewView::setPage(int page)
{
    if (page < 1 || page > pageCount() || page == m_page)
        return;
    // Moving between pages keeps the scroll positions.
    m_page = page;
    viewport()->update();
    Q_EMIT pageChanged(m_page);
}

QSize ReportPreviewView::pageSizePixels() const
{
    if (pageCount() == 0)
        return QSize(1, 1);
    const QSizeF points = m_document->page(m_page - 1).size;
    const double scale = logicalDpiX() / 72.0 * m_zoom / 100.0;
    return QSize(qRound(points.width() * scale), qRound(points.height() * scale));
}

void ReportPreviewView::setZoom(int percent)
{
    percent = qBound(MinZoom, percent, MaxZoom);
    if (percent == m_zoom)
        return;
    // Scroll positions keep their proportion of the range.
    QScrollBar *h = horizontalScrollBar();
    QScrollBar *v = verticalScrollBar();
    const int oldH = h->maximum(), oldV = v->maximum(), posH = h->value(), posV = v->value();
    m_zoom = percent;
    m_cache.clear();
    updateScrollBars();
    if (oldH > 0 && posH > 0)
        h->setValue(h->maximum() / (oldH / posH));
    if (oldV > 0 && posV > 0)
        v->setValue(v->maximum() / (oldV / posV));
    viewport()->update();
    Q_EMIT zoomChanged(m_zoom);
}

void ReportPreviewView::fitPage()
{
    if (pageCount() == 0)
        return;
    const QSizeF points = m_document->page(m_page - 1).size;
    const double perPoint = logicalDpiX() / 72.0 / 100.0;
    const int byWidth = int((viewport()->width() - 2 * Margin) / (points.width() * perPoint));
    const int byHeight = int((viewport()->height() - 2 * Margin) / (points.height() * perPoint));
    setZoom(qMin(byWidth, byHeight));
}

void ReportPreviewView::fitWidth()
{
    if (pageCount() == 0)
        return;
    const QSizeF points = m_document->page(m_page - 1).size;
    const double perPoint = logicalDpiX() / 72.0 / 100.0;
    setZoom(int((viewport()->width() - 2 * Margin - verticalScrollBar()->sizeHint().width()) / (points.width() * perPoint)));
}

void ReportPreviewView::updateScrollBars()
{
    const QSize page = pageSizePixels() + QSize(2 * Margin, 2 * Margin);
    horizontalScrollBar()->setRange(0, qMax(0, page.width() - viewport()->width()));
    verticalScrollBar()->setRange(0, qMax(0, page.height() - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
}

void ReportPreviewView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

const QImage &ReportPreviewView::rendered(int pageIndex)
{
    auto it = m_cache.find(pageIndex);
    if (it != m_cache.end())
        return it.value();
    if (m_cache.size() >= 8)
        m_cache.clear();
    const QSize size = pageSizePixels();
    const qreal ratio = devicePixelRatioF();
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double scale = double(size.width()) / m_document->page(pageIndex).size.width();
    painter.scale(scale, scale);
    PagePainter::paint(painter, *m_document, pageIndex, &image);
    painter.end();
    return m_cache.insert(pageIndex, image).value();
}

QPoint ReportPreviewView::pageOrigin() const
{
    return QPoint(Margin - horizontalScrollBar()->value(), Margin - verticalScrollBar()->value());
}

QString ReportPreviewView::lineKeyAt(const QPoint &position) const
{
    if (pageCount() == 0)
        return {};
    const double scale = double(pageSizePixels().width()) / m_document->page(m_page - 1).size.width();
    return m_document->lineKeyAt(m_page - 1, QPointF(position - pageOrigin()) / scale);
}

void ReportPreviewView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QString key = event->button() == Qt::LeftButton ? lineKeyAt(event->position().toPoint()) : QString();
    if (key.isEmpty()) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    Q_EMIT lineActivated(key);
}

void ReportPreviewView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    if (pageCount() == 0)
        return;
    const QPoint origin = pageOrigin();
    const QImage &image = rendered(m_page - 1);
    painter.fillRect(QRect(origin + QPoint(3, 3), pageSizePixels()), QColor(60, 60, 60));
    painter.drawImage(origin, image);
}
