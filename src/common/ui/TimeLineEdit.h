#pragma once

#include <QLineEdit>
#include <QVariant>

// A time of day typed as hh:nn. The form maps the stored "HH:MM:SS"; text
// that is no valid time of day is stored as 00:00.
class TimeLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QVariant timeValue READ timeValue WRITE setTimeValue USER true)
public:
    explicit TimeLineEdit(QWidget *parent = nullptr);

    QVariant timeValue() const;
    void setTimeValue(const QVariant &value);
    // Seconds of the day (0 for a time that is not valid).
    int seconds() const;
    void setSeconds(int seconds);
};
