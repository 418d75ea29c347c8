#include "common/Clock.h"

#include <QDateTime>

Moment SystemClock::now() const
{
    return Moment::fromDateTime(QDateTime::currentDateTime());
}

const Clock &Clock::system()
{
    static const SystemClock clock;
    return clock;
}
