#pragma once

#include <QLineEdit>
#include <QVariant>

// A whole number typed with digits only (and backspace), of at most a given
// number of digits and value: a field never receives a number it cannot
// hold. Empty reads as 0.
class NumberEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QVariant number READ number WRITE setNumber USER true)
public:
    explicit NumberEdit(int maxDigits, int maxValue = 32767, QWidget *parent = nullptr);

    int value() const;
    void setValue(int value);
    QVariant number() const { return value(); }
    void setNumber(const QVariant &number);
    int maxValue() const { return m_maxValue; }

private:
    int m_maxValue;
};
