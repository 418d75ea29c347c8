#include "period/PeriodList.h"

#include "common/TurkishLocale.h"
#include "store/Database.h"

namespace {
bool isYearMonth(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && text.size() == 6 && value % 100 >= 1 && value % 100 <= 12;
}
} // namespace

PeriodList PeriodList::build(Database &db)
{
    PeriodList list;
    list.m_lines.append(QStringLiteral("Önceki Bilgiler..."));
    list.m_months.append(0);
    for (const QString &table : db.listTables(Location::Data, QStringLiteral("??????Per"))) {
        const QString yyyymm = table.left(6);
        if (!isYearMonth(yyyymm))
            continue;
        const int month = yyyymm.mid(4, 2).toInt();
        bool complete = true;
        for (const QString &suffix : {QStringLiteral("Kay"), QStringLiteral("Mes"), QStringLiteral("Iz")})
            complete = complete && db.tableExists(Location::Data, yyyymm + suffix);
        list.m_lines.append(yyyymm.left(4) + QStringLiteral("  ") + TurkishLocale::monthName(month)
                            + (complete ? QString() : QStringLiteral(" Dosyalar Eksik...")));
        list.m_months.append(month);
    }
    if (list.m_lines.size() == 1)
        list.m_lines.first() = QStringLiteral("Devir Yapılmamış...");
    return list;
}
