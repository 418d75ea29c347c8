#include "punch/MonitorLogRow.h"

#include "punch/PassStatus.h"

QString MonitorLogRow::personText() const
{
    if (personKnown)
        return personName;
    return QStringLiteral("Per.No:") + QString::number(qint64(personNo));
}

QString MonitorLogRow::statusText() const
{
    return approved() ? QStringLiteral("Geçiş Onaylandı") : QStringLiteral("Geçiş REDDEDİLDİ");
}

QString MonitorLogRow::reasonText() const
{
    return passStatusText(storedStatus);
}
