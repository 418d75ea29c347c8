#pragma once

class QPainter;
class QPaintDevice;
class ReportDocument;

// Paints one stored page with a painter whose unit is one point; the caller
// sets the scale. Used by the preview, printing, PDF and picture outputs, so
// every output shows the same page.
namespace PagePainter {

void paint(QPainter &painter, const ReportDocument &document, int pageIndex, const QPaintDevice *device);

} // namespace PagePainter
