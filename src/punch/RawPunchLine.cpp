#include "punch/RawPunchLine.h"

#include <cstdio>

QByteArray RawPunchLine::text() const
{
    const QByteArray time = punchTime.toLatin1();
    char buffer[160];
    const int n = std::snprintf(buffer, sizeof buffer, "%03lld %010lld %010lld %s %010lld %05lld\r\n",
                                static_cast<long long>(device), static_cast<long long>(card),
                                static_cast<long long>(person), time.constData(), static_cast<long long>(enrolment),
                                static_cast<long long>(leaveCode));
    if (n >= 0 && n < int(sizeof buffer))
        return QByteArray(buffer, n);
    // Only an absurdly long time text gets here; build the same line piecewise.
    QByteArray line = QByteArray::number(device).rightJustified(3, '0');
    line += ' ' + QByteArray::number(card).rightJustified(10, '0') + ' '
        + QByteArray::number(person).rightJustified(10, '0') + ' ' + time + ' '
        + QByteArray::number(enrolment).rightJustified(10, '0') + ' '
        + QByteArray::number(leaveCode).rightJustified(5, '0') + "\r\n";
    return line;
}
