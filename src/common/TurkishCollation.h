#pragma once

#include <QString>

// Alphabetical order of names as a Turkish reader expects it (Ç after C,
// I before İ, Ş before T; case ignored).
namespace TurkishCollation {

// <0, 0 or >0.
int compare(const QString &a, const QString &b);

} // namespace TurkishCollation
