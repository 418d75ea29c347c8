#include "definitions/DefinitionNumbers.h"

#include "store/Database.h"

namespace DefinitionNumbers {

QString nameFor(Kind kind, int no)
{
    switch (kind) {
    case Kind::Shift:
        return QStringLiteral("Mesai %1").arg(no);
    case Kind::Calendar:
        return QStringLiteral("Takvim %1").arg(no);
    case Kind::Settings:
        return QStringLiteral("Tanım %1").arg(no);
    case Kind::Leave:
        break;
    }
    return QStringLiteral("İzin %1").arg(no);
}

int highest(Database &db, const QString &table)
{
    return db.scalar(QStringLiteral("SELECT COALESCE(max(\"No\"), 0) FROM %1")
                         .arg(Database::qualified(Location::Data, table)))
        .toInt();
}

} // namespace DefinitionNumbers
