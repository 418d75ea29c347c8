#pragma once

#include <QByteArrayView>
#include <QStringList>

#include <optional>

// Reading the terminals' 8-bit export texts by character position.
namespace PunchFileText {

// Lines as a text list reads them: CR LF, LF or CR end a line, a final line
// end adds no empty line. Bytes map one to one onto characters (Latin-1),
// so positions count bytes.
QStringList splitLines(QByteArrayView data);
QStringList splitLines(const QString &text);

// The integer at the start of the text after any blanks ("  25\"" → 25);
// nothing when no digit comes first or it is too long to be a number.
std::optional<qint64> leadingInteger(QStringView text);

} // namespace PunchFileText
