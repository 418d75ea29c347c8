#include "definitions/ui/MoneyLineEdit.h"

#include "common/Money.h"
#include "common/TurkishLocale.h"

#include <QRegularExpressionValidator>
#include <QTimer>

MoneyLineEdit::MoneyLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d{0,12}([,.]\\d{0,4})?")), this));
    setAlignment(Qt::AlignRight);
}

void MoneyLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Typing replaces the amount (after a refused save the cursor would sit
    // before "0,00"); queued so a mouse click's cursor placement comes first.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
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
