#include "definitions/ui/MonthStepButton.h"

MonthStepButton::MonthStepButton(Qt::ArrowType arrow, QWidget *parent)
    : QToolButton(parent)
{
    setArrowType(arrow);
    setAutoRepeat(false);
    connect(this, &QToolButton::pressed, this, &MonthStepButton::pressed);
    connect(this, &QToolButton::released, this, &MonthStepButton::released);
    connect(&m_repeat, &QTimer::timeout, this, &MonthStepButton::repeatOnce);
}

int MonthStepButton::nextInterval(int previous)
{
    return std::max(10, previous - 100);
}

void MonthStepButton::pressed()
{
    Q_EMIT step();
    m_repeat.start(FirstInterval);
}

void MonthStepButton::repeatOnce()
{
    Q_EMIT step();
    m_repeat.setInterval(nextInterval(m_repeat.interval()));
}

void MonthStepButton::released()
{
    m_repeat.stop();
}
