#include "definitions/ShiftOptions.h"

namespace ShiftOptions {

const QStringList &captions()
{
    static const QStringList list = {
        QStringLiteral("Yemek kesintisi"),
        QStringLiteral("Yemek kesintisi"),
        QStringLiteral("Kesintiler Hafta Tatili Fazla mesailerinde geçerli olsun"),
        QStringLiteral("Kesintiler Resmi Tatil Fazla mesailerinde geçerli olsun"),
        QStringLiteral("Kesintiler Haftaiçi Fazla mesailerinde geçerli olsun"),
        QStringLiteral("Prim İçinde Kalan Sürelerde Fazla Mesai Verme"),
        QStringLiteral("Prim İçinde Kalan Sürelerde Fazla Mesai Verme"),
        QStringLiteral("Hafta Tatili ile Resmi Tatil aynı gün olursa Resmi Tatil kabul edilsin"),
    };
    return list;
}

int pack(const bool (&ticked)[8])
{
    int value = 0;
    for (int i = 0; i < 8; ++i)
        if (ticked[i])
            value |= Bits[i];
    return value;
}

bool isSet(int secenekler, int index)
{
    return index >= 0 && index < 8 && (secenekler & Bits[index]) != 0;
}

} // namespace ShiftOptions
