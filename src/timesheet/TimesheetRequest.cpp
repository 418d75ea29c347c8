#include "timesheet/TimesheetRequest.h"

QString TimesheetRequest::rangeError() const
{
    if (!from.isValid())
        return QStringLiteral("Başlangıç tarihi geçersiz.");
    if (!to.isValid())
        return QStringLiteral("Bitiş tarihi geçersiz.");
    if (to < from)
        return QStringLiteral("Bitiş tarihi başlangıç tarihinden önce olamaz.");
    return {};
}
