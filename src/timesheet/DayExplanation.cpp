#include "timesheet/DayExplanation.h"

QString DayExplanation::staleNote() const
{
    if (!isStale())
        return {};
    return QStringLiteral("Bu gün en son puantajdan sonra değişti: ") + changes.join(QStringLiteral("; "))
        + QStringLiteral(". Güncel sonuç için puantajı yeniden hesaplayın.");
}
