#include "common/Progress.h"

void Progress::setPercent(int percent)
{
    percent = qBound(0, percent, 100);
    if (m_percent.exchange(percent) != percent)
        Q_EMIT percentChanged(percent);
}

void Progress::setText(const QString &text)
{
    Q_EMIT textChanged(text);
}

void Progress::reset()
{
    m_cancelled.store(false);
    m_percent.store(0);
}
