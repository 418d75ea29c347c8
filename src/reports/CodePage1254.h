#pragma once

#include <QByteArray>
#include <QString>

// The Windows Turkish code page, in which the payroll files are written.
namespace CodePage1254 {

// The bytes of `text`; false in *ok (and an empty result) when a character
// has no place in the code page.
QByteArray encode(const QString &text, bool *ok);
// The first character of `text` that has no place in the code page, or a
// null QChar when every one has.
QChar firstUnencodable(const QString &text);

} // namespace CodePage1254
