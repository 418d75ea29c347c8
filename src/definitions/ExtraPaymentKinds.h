#pragma once

#include <QList>
#include <QString>

// The fixed kinds of an extra payment ("Ekucret" "TUR"): 10-12 earnings,
// 20-21 deductions.
namespace ExtraPaymentKinds {

struct Kind
{
    int code = 0;
    QString text;
};

const QList<Kind> &all();
// The kind's text, empty for an unknown code.
QString textOf(int code);
bool isDeduction(int code);

} // namespace ExtraPaymentKinds
