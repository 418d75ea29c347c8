#pragma once

#include "reports/engine/ReportStyle.h"

#include <QFont>
#include <QHash>

class QPaintDevice;

// The fonts of the reports. The family is loaded from its TrueType files so
// that PDF output can embed it (Turkish letters print everywhere); a missing
// file falls back to the system's font of that name.
namespace ReportFonts {

// Loads the report family once (needs a QGuiApplication).
void ensureLoaded();
// The family's TrueType file was found and loaded.
bool familyLoaded();
// The QFont of a style for a painter whose unit is one point on `device`.
QFont font(const ReportStyle &style, const QPaintDevice *device);
// Height of one line of a style, in points.
double lineHeight(const ReportStyle &style);
// Width of a text in a style, in points.
double textWidth(const ReportStyle &style, const QString &text);

} // namespace ReportFonts
