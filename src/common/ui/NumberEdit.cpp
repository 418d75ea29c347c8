#include "common/ui/NumberEdit.h"

#include <QValidator>


namespace {
// Digits only, and no value above the limit (a typed digit that would pass
// it is refused instead of wrapping the stored number).
class BoundedDigits : public QValidator
{
public:
    BoundedDigits(int maxDigits, int maxValue, QObject *parent)
        : QValidator(parent)
        , m_maxDigits(maxDigits)
        , m_maxValue(maxValue)
    {
    }
    State validate(QString &input, int &) const override
    {
        if (input.size() > m_maxDigits)
            return Invalid;
        for (const QChar c : std::as_const(input))
            if (!c.isDigit() || c.unicode() > '9')
                return Invalid;
        if (!input.isEmpty() && input.toLongLong() > m_maxValue)
            return Invalid;
        return Acceptable;
    }

private:
    int m_maxDigits;
    int m_maxValue;
};
} // namespace

NumberEdit::NumberEdit(int maxDigits, int maxValue, QWidget *parent)
    : QLineEdit(parent)
    , m_maxValue(maxValue)
{
    setValidator(new BoundedDigits(maxDigits, maxValue, this));
    setMaxLength(maxDigits);
    setMaximumWidth(fontMetrics().horizontalAdvance(QString(qMax(2, maxDigits) + 1, QLatin1Char('0'))) + 16);
}

int NumberEdit::value() const
{
    return text().toInt();
}

void NumberEdit::setValue(int value)
{
    setText(QString::number(qBound(0, value, m_maxValue)));
}

void NumberEdit::setNumber(const QVariant &number)
{
    setValue(number.toInt());
}
