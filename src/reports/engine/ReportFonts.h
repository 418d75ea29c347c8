#pragma once

#include "reports/engine/ReportStyle.h"

#include <QFont>
#include <QHash>

class QPaintDevice;

// The fonts of the reports. The family is loaded from the TrueType files
// built into the program, so that PDF output embeds it (Turkish letters print
// everywhere) and pages lay out the same on every machine.
namespace ReportFonts {

// Loads the report family once (needs a QGuiApplication); throws VeskError
// when a font cannot be loaded.
void ensureLoaded();
// The family is loaded (throws like ensureLoaded when it cannot be).
bool familyLoaded();
// The QFont of a style for a painter whose unit is one point on `device`.
QFont font(const ReportStyle &style, const QPaintDevice *device);
// Height of one line of a style, in points.
double lineHeight(const ReportStyle &style);
// Width of a text in a style, in points.
double textWidth(const ReportStyle &style, const QString &text);

} // namespace ReportFonts
