#pragma once

#include <QTimer>
#include <QToolButton>

// An arrow of the calendar strip: a press moves one month, holding it
// repeats the move, first after 500 ms and then 100 ms sooner each time,
// down to every 10 ms.
class MonthStepButton : public QToolButton
{
    Q_OBJECT
public:
    MonthStepButton(Qt::ArrowType arrow, QWidget *parent = nullptr);

    // The wait before the repeat that follows one of `previous` ms.
    static int nextInterval(int previous);
    static constexpr int FirstInterval = 500;

    bool isRepeating() const { return m_repeat.isActive(); }
    int interval() const { return m_repeat.interval(); }
    // One repeat (the timer's work; public for the tests).
    void repeatOnce();

Q_SIGNALS:
    void step();

private:
    void pressed();
    void released();

    QTimer m_repeat;
};
