#pragma once

#include <QList>

class Progress;
class QPrinter;
class ReportDocument;

// Prints stored pages on a printer: the chosen range, the copies and the
// collation (passed to the printer as collation; when the printer cannot
// make copies itself, the pages are repeated in collated or grouped order).
namespace ReportPrinting {

// 1-based page numbers in the order they are sent.
QList<int> pageOrder(int first, int last, int copies, bool collate);
// Throws VeskError when the printer cannot be started. With a progress:
// page by page, and a stop aborts the print job (ReportCancelled).
void print(QPrinter &printer, const ReportDocument &document, int first, int last, Progress *progress = nullptr);

} // namespace ReportPrinting
