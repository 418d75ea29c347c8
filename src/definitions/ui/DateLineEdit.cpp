#include "definitions/ui/DateLineEdit.h"

#include <QDate>

namespace {
const QString Format = QStringLiteral("dd.MM.yyyy");
}

DateLineEdit::DateLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99.99.9999;_"));
}

bool DateLineEdit::isBlank() const
{
    QString digits = text();
    digits.remove(QLatin1Char('.'));
    return digits.trimmed().isEmpty();
}

QDate DateLineEdit::date() const
{
    return QDate::fromString(text(), Format);
}

bool DateLineEdit::isValidInput() const
{
    return isBlank() || date().isValid();
}

QVariant DateLineEdit::dateValue() const
{
    if (isBlank())
        return QVariant();
    const QDate d = date();
    return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant(text());
}

void DateLineEdit::setDateValue(const QVariant &value)
{
    QDate d = value.typeId() == QMetaType::QDate ? value.toDate() : QDate::fromString(value.toString().left(10), Qt::ISODate);
    // A refused typed date comes back from the model as it was typed.
    setText(d.isValid() ? d.toString(Format) : value.toString());
}
