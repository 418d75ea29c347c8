#include "definitions/PersonDefaults.h"

namespace PersonDefaults {

QList<QPair<QString, QVariant>> values(const QDate &today)
{
    QList<QPair<QString, QVariant>> v = {{QStringLiteral("BASLANGIC"), today.toString(Qt::ISODate)},
                                         {QStringLiteral("UYRUK"), QStringLiteral("T.C.")},
                                         {QStringLiteral("AKTIF"), 1}};
    for (const char *field : {"DEPARTMAN", "ALTDEPARTMAN", "MESAI1", "MESAI2", "MESAI3", "MESAI4", "AYAR", "CALISMA"})
        v.append({QString::fromLatin1(field), 0});
    return v;
}

} // namespace PersonDefaults
