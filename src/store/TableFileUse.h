#pragma once

#include <QString>

// Whether any connection (a window of this program, another workstation or
// another program) has a table file open: every open connection holds a
// shared lock on it, so the file is free only when an exclusive lock can be
// taken at once.
namespace TableFileUse {

// True when the file is missing or nobody has it open. Throws VeskError when
// the file cannot be examined.
bool isFree(const QString &file);

} // namespace TableFileUse
