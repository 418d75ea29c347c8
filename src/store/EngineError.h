#pragma once

#include <QString>

// What an engine's error text means, in the words of either engine (the
// local files and the server say the same thing differently).
namespace EngineError {

// A row refused because a unique key already holds its values.
bool isDuplicateKey(const QString &engineMessage);
// The tables were busy with another writer for longer than the wait.
bool isLocked(const QString &engineMessage);

} // namespace EngineError
