#pragma once

#include <QLineEdit>
#include <QVariant>

// A date typed through "##.##.####". The form maps the stored ISO date; an
// empty field stores no date. A typed date that does not exist is kept as
// typed so the form can refuse the post instead of storing a wrong day.
class DateLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QVariant dateValue READ dateValue WRITE setDateValue USER true)
public:
    explicit DateLineEdit(QWidget *parent = nullptr);

    QVariant dateValue() const;
    void setDateValue(const QVariant &value);
    bool isBlank() const;
    // Blank or a date that exists.
    bool isValidInput() const;
    QDate date() const;
};
