#include "app/OnlineDevices.h"

#include "store/Database.h"

namespace OnlineDevices {

bool anySelected(Database &db)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE \"YONETIM\" = 'ONLINE' AND \"SECILI\" = 'EVET'")
                         .arg(Database::qualified(Location::Root, QStringLiteral("cihaz"))))
               .toInt()
        > 0;
}

} // namespace OnlineDevices
