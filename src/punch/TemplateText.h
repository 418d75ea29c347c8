#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The text forms of fingerprint templates kept in the persons table:
// Standart terminals as hexadecimal text (two digits per byte) of a buffer
// of 2048 bytes, Visio terminals as 354 decimal values, one per line.
// Reading refuses text that would not fit or is not what it claims to be,
// so a damaged template is never sent to a terminal as zeros.
namespace TemplateText {

inline constexpr int ZkBufferBytes = 2048;
inline constexpr int VisioValues = 354;

// The zero-padded buffer; nothing for odd length, a non-hex digit or more
// than 2048 bytes. Blanks and line breaks around the text are ignored.
std::optional<QByteArray> hexToBuffer(const QString &text);
// Two upper-case digits per byte.
QString bufferToHex(const QByteArray &bytes);

// The 354 values, zero-padded; nothing for a line that is not a 32-bit
// integer or more than 354 values. Empty lines at the end are ignored.
std::optional<QList<qint32>> linesToValues(const QString &text);
// One value per line, each line ended by CR LF.
QString valuesToLines(const QList<qint32> &values);

} // namespace TemplateText
