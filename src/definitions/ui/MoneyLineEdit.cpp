#include "definitions/ui/MoneyLineEdit.h"

#include "common/Money.h"
#include "common/TurkishLocale.h"

#include <QRegularExpressionValidator>

MoneyLineEdit::MoneyLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d{0,12}([,.]\\d{0,4})?")), this));
    setAlignment(Qt::AlignRight);
}

QString MoneyLineEdit::textOf(const QVariant &units)
{
    const Money m = Money::fromUnits(units.toLongLong());
    return TurkishLocale::formatNumber(m.toDouble(), 2);
}

QVariant MoneyLineEdit::units() const
{
    Money m;
    if (text().trimmed().isEmpty() || !Money::fromText(text(), &m))
        return qlonglong(0);
    return qlonglong(m.units());
}

void MoneyLineEdit::setUnits(const QVariant &units)
{
    // No thousands separator while editing, so the text reads back as typed.
    const Money m = Money::fromUnits(units.toLongLong());
    QString text = m.toPlainText().replace(QLatin1Char('.'), QLatin1Char(','));
    // Two decimals unless the amount has more.
    if (text.endsWith(QStringLiteral("00")))
        text.chop(2);
    setText(units.isNull() ? QString() : text);
}

bool MoneyLineEdit::isValidInput() const
{
    Money m;
    return text().trimmed().isEmpty() || Money::fromText(text(), &m);
}
