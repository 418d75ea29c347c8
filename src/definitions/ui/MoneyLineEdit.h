#pragma once

#include <QLineEdit>
#include <QVariant>

// An amount typed with a decimal comma ("1250,50"); the form maps the
// stored ten-thousandths. Empty reads as 0.
class MoneyLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QVariant units READ units WRITE setUnits USER true)
public:
    explicit MoneyLineEdit(QWidget *parent = nullptr);

    QVariant units() const;
    void setUnits(const QVariant &units);
    bool isValidInput() const;
    // The text an amount of ten-thousandths shows as.
    static QString textOf(const QVariant &units);

protected:
    void focusInEvent(QFocusEvent *event) override;
};
