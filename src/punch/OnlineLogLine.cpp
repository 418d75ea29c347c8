#include "punch/OnlineLogLine.h"

#include "common/TurkishLocale.h"

#include <cstdio>

QByteArray OnlineLogLine::text() const
{
    const QByteArray time = (eventTime.secondsOfDay() == 0 ? TurkishLocale::formatDate(eventTime)
                                                            : TurkishLocale::formatDateTime(eventTime))
                                .toLatin1();
    char buffer[160];
    const int n = std::snprintf(buffer, sizeof buffer, "%010lld %010lld %03d %s %05lld %02d\r\n",
                                static_cast<long long>(person), static_cast<long long>(recordKey), storedStatus,
                                time.constData(), static_cast<long long>(device), saveResult);
    return QByteArray(buffer, qBound(0, n, int(sizeof buffer) - 1));
}
