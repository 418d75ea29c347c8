#include "reports/forms/LeaveChoice.h"

#include "common/VeskError.h"
#include "reports/engine/ReportLookups.h"

LeaveChoice::LeaveChoice(const QList<int> &types, const ReportLookups &lookups)
{
    for (int type : types) {
        if (m_types.contains(type))
            continue;
        if (!lookups.hasLeaveType(type))
            throw VeskError(QStringLiteral("%1 numaralı izin türü tanımlı değil.").arg(type));
        m_types.append(type);
        const QString name = lookups.leaveType(type).name;
        m_names.append(name.isEmpty() ? QStringLiteral(" ") : name);
    }
    if (m_types.isEmpty())
        throw VeskError(QStringLiteral("En az bir izin türü seçilmelidir."));
}

QString LeaveChoice::condition(const QString &alias) const
{
    QStringList marks;
    for (qsizetype i = 0; i < m_types.size(); ++i)
        marks << QStringLiteral("?");
    const QString list = marks.join(QStringLiteral(", "));
    return QStringLiteral("(%1.\"GirisIzinTip\" IN (%2) OR %1.\"CikisIzinTip\" IN (%2))").arg(alias, list);
}

QVariantList LeaveChoice::bindings() const
{
    QVariantList out;
    for (int pass = 0; pass < 2; ++pass)
        for (int type : m_types)
            out.append(type);
    return out;
}
