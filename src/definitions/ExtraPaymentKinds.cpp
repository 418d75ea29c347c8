#include "definitions/ExtraPaymentKinds.h"

namespace ExtraPaymentKinds {

const QList<Kind> &all()
{
    static const QList<Kind> kinds = {
        {10, QStringLiteral("Prim (Kazanç)")},   {11, QStringLiteral("Gıda  (Kazanç)")},
        {12, QStringLiteral("Kömür  (Kazanç)")}, {20, QStringLiteral("Avans (Kesinti)")},
        {21, QStringLiteral("Ceza (Kesinti)")},
    };
    return kinds;
}

QString textOf(int code)
{
    for (const Kind &k : all()) {
        if (k.code == code)
            return k.text;
    }
    return {};
}

bool isDeduction(int code)
{
    return code >= 20;
}

} // namespace ExtraPaymentKinds
