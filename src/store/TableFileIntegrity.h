#pragma once

#include <QString>

// Whether a table file is whole: SQLite's own integrity check.
namespace TableFileIntegrity {

// Empty when the file is a sound table file, else what is wrong.
QString problem(const QString &file);

} // namespace TableFileIntegrity
