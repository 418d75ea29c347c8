#include "reports/forms/OvertimeChoice.h"

#include "common/VeskError.h"
#include "reports/forms/SummaryQuery.h"
#include "settings/PeriodTableNames.h"

#include <QStringList>

#include <algorithm>

OvertimeChoice::OvertimeChoice(const std::array<bool, 5> &classes) : m_classes(classes)
{
    if (std::find(classes.begin(), classes.end(), true) == classes.end())
        throw VeskError(QStringLiteral("En az bir fazla mesai türü seçilmelidir."));
}

QString OvertimeChoice::condition(const QString &prefix) const
{
    QStringList parts;
    for (int c = 1; c <= 5; ++c)
        if (chosen(c))
            parts << QStringLiteral("s.\"%1%2\">0").arg(prefix).arg(c);
    return QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QString OvertimeChoice::dataSet(const PeriodTableNames &names, bool filter, bool daily) const
{
    // A person's days in time order.
    const QString thenBy = daily ? QStringLiteral(", s.\"Giris\"") : QString();
    return SummaryQuery::build(names, filter, daily ? names.dailyResults() : names.totalResults(), QStringLiteral("s.*"),
                               condition(daily ? QStringLiteral("Fazla") : QStringLiteral("Fz")),
                               (filter ? QStringLiteral("s.\"KayitNo\"") : QStringLiteral("sp.\"SICILNO\", s.\"AdSoyad\""))
                                   + thenBy);
}

QString OvertimeChoice::caption() const
{
    static const char16_t *const names[] = {u",Hafta içi  ", u",Haftasonu ", u",Resmi Tatil  ", u",Akdi Tatil  ",
                                            u",Dini  Bayram "};
    QString text;
    for (int c = 1; c <= 5; ++c)
        if (chosen(c))
            text += QString::fromUtf16(names[c - 1]);
    return text.mid(1);
}
