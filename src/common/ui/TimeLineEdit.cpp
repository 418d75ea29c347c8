#include "common/ui/TimeLineEdit.h"

#include <QTime>

TimeLineEdit::TimeLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99:99"));
    setText(QStringLiteral("00:00"));
    setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000:000")) + 16);
}

int TimeLineEdit::seconds() const
{
    const QTime t = QTime::fromString(text(), QStringLiteral("HH:mm"));
    return t.isValid() ? t.msecsSinceStartOfDay() / 1000 : 0;
}

void TimeLineEdit::setSeconds(int seconds)
{
    setText(QTime(0, 0).addSecs(qBound(0, seconds, 86399)).toString(QStringLiteral("HH:mm")));
}

QVariant TimeLineEdit::timeValue() const
{
    return QTime(0, 0).addSecs(seconds()).toString(QStringLiteral("HH:mm:ss"));
}

void TimeLineEdit::setTimeValue(const QVariant &value)
{
    const QString text = value.toString();
    // Stored as "HH:MM:SS" or, for date-times, "YYYY-MM-DD HH:MM:SS".
    QTime t = QTime::fromString(text.right(8), QStringLiteral("HH:mm:ss"));
    if (!t.isValid())
        t = QTime::fromString(text.left(5), QStringLiteral("HH:mm"));
    setSeconds(t.isValid() ? t.msecsSinceStartOfDay() / 1000 : 0);
}
