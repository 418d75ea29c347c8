#include "store/EngineError.h"

namespace EngineError {

bool isDuplicateKey(const QString &m)
{
    return m.contains(QLatin1String("UNIQUE constraint failed"))
        || m.contains(QLatin1String("duplicate key value violates unique constraint"));
}

bool isLocked(const QString &m)
{
    return m.contains(QLatin1String("database is locked")) || m.contains(QLatin1String("lock timeout"))
        || m.contains(QLatin1String("could not obtain lock"));
}

} // namespace EngineError
