#pragma once

#include <QString>

// A consistent copy of a SQLite database file made with SQLite's online
// backup, so a table file can be saved while the program has it open and
// writes to it. The copy is never a half-written page set.
namespace DatabaseSnapshot {

enum class Result { Copied, NotADatabase };

// Writes the copy to `target` (replaced when it exists). NotADatabase when
// `source` is no SQLite file (nothing is written then). Throws VeskError on
// any other failure.
Result copy(const QString &source, const QString &target);

} // namespace DatabaseSnapshot
