#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class ReportDocument;

// The saved report file (".vrp"): our own versioned binary format that keeps
// every generated page exactly (pools, pages, items, the spreadsheet mirror).
// Layout: magic "VESKVRP", format version, payload sizes, SHA-256 of the
// compressed payload, then the zlib-compressed payload. See docs/vrp-format.md.
namespace VrpFile {

constexpr quint16 Version = 1;

QByteArray serialize(const ReportDocument &document);
// Throws VeskError with a Turkish message for a damaged, foreign or newer
// file; never reads outside the data.
std::unique_ptr<ReportDocument> parse(const QByteArray &data);

// The reader of the uncompressed payload alone (the checksum is the outer
// reader's); for the fuzzer.
std::unique_ptr<ReportDocument> parsePayload(const QByteArray &payload);

void save(const ReportDocument &document, const QString &fileName);
std::unique_ptr<ReportDocument> load(const QString &fileName);

} // namespace VrpFile
