#pragma once

#include <QString>

#include <functional>

class Progress;
class ReportDocument;

// Writes every page to a PDF file (creator "Velmora", fonts embedded).
// Throws VeskError when the file cannot be written.
namespace PdfExport {

// With a progress: page by page, and a stop leaves no file (ReportCancelled).
void write(const ReportDocument &document, const QString &fileName, Progress *progress = nullptr);

// Generates a report and writes its PDF at once: `generate` runs on a worker
// thread and returns the finished document (owned by the caller); the pages
// it finishes on the way are painted here while it lays out the next ones,
// so on two cores the two overlap. What `generate` throws is thrown here,
// and the file is then not written.
void writeWhileGenerating(const std::function<const ReportDocument &()> &generate, const QString &fileName);

} // namespace PdfExport
