#include "settings/PeriodTableNames.h"

PeriodTableNames PeriodTableNames::current(const QDate &sessionDate)
{
    PeriodTableNames n;
    n.setName(TableRoleTag::Movements, QStringLiteral("Kayitlar"));
    n.setName(TableRoleTag::Persons, QStringLiteral("Personel"));
    n.setName(TableRoleTag::Shifts, QStringLiteral("Mesai"));
    n.setName(TableRoleTag::LeaveRecords, QStringLiteral("Izinler"));
    n.setName(TableRoleTag::TotalResults, QStringLiteral("TopSonuc"));
    n.setName(TableRoleTag::DailyResults, QStringLiteral("Sonuc"));
    n.setName(TableRoleTag::Underground, QStringLiteral("Yeralti"));
    n.setName(TableRoleTag::CafeteriaPasses, QStringLiteral("YMK") + sessionDate.toString(QStringLiteral("yyyy")));
    n.setName(TableRoleTag::OnlineLog, QStringLiteral("ONL") + sessionDate.toString(QStringLiteral("yyyyMM")));
    return n;
}

PeriodTableNames PeriodTableNames::forArchive(const QDate &archivePeriod, const QDate &sessionDate)
{
    PeriodTableNames n = current(sessionDate);
    n.setName(TableRoleTag::Movements, archiveName(archivePeriod, QStringLiteral("Kay")));
    n.setName(TableRoleTag::Persons, archiveName(archivePeriod, QStringLiteral("Per")));
    n.setName(TableRoleTag::Shifts, archiveName(archivePeriod, QStringLiteral("Mes")));
    n.setName(TableRoleTag::LeaveRecords, archiveName(archivePeriod, QStringLiteral("Iz")));
    n.setName(TableRoleTag::Underground, archiveName(archivePeriod, QStringLiteral("Yer")));
    return n;
}

QString PeriodTableNames::archiveName(const QDate &period, const QString &suffix)
{
    return period.toString(QStringLiteral("yyyyMM")) + suffix;
}

QString PeriodTableNames::name(TableRoleTag role) const
{
    const int i = int(role);
    return (i >= 2 && i <= 10) ? m_names[size_t(i)] : QString();
}

void PeriodTableNames::setName(TableRoleTag role, const QString &name)
{
    const int i = int(role);
    if (i >= 2 && i <= 10)
        m_names[size_t(i)] = name;
}
