/*
 * Compares one computed Sonuc row with a hand-checked expectation, column by column, and returns
 * every mismatch as readable text. The text is empty when all columns agree, so callers can test
 * it with isEmpty or print it as a failure message.
 */
#include "ExpectedRow.h"

QString differences(const SonucRow &row, const ExpectedRow &want)
{
    QString out;
    // The lambda captures out by reference, so every differing column adds one "name: got x, want
    // y; " entry to the same string. Matching columns add nothing, so a full match returns an
    // empty string.
    const auto check = [&out](const char *name, int got, int expected) {
        if (got != expected)
            out += QStringLiteral("%1: got %2, want %3; ").arg(QLatin1String(name)).arg(got).arg(expected);
    };
    check("Cal", row.Cal, want.Cal);
    check("Normal", row.Normal, want.Normal);
    check("Yemek", row.Yemek, want.Yemek);
    check("Eksik", row.Eksik, want.Eksik);
    check("Bos", row.Bos, want.Bos);
    // The row keeps the five overtime classes in the array Fazla, indexed 0 to 4, while
    // ExpectedRow names them Fazla1 to Fazla5. Index 0 pairs with Fazla1, and so on up to index 4
    // and Fazla5.
    check("Fazla1", row.Fazla[0], want.Fazla1);
    check("Fazla2", row.Fazla[1], want.Fazla2);
    check("Fazla3", row.Fazla[2], want.Fazla3);
    check("Fazla4", row.Fazla[3], want.Fazla4);
    check("Fazla5", row.Fazla[4], want.Fazla5);
    check("ErGit", row.ErGit, want.ErGit);
    check("GecKal", row.GecKal, want.GecKal);
    check("Prim", row.Prim, want.Prim);
    check("Denklestir", row.Denklestir, want.Denklestir);
    check("HHTSaat", row.HHTSaat, want.HHTSaat);
    check("HHTGun", row.HHTGun, want.HHTGun);
    check("HRTSaat", row.HRTSaat, want.HRTSaat);
    check("HRTGun", row.HRTGun, want.HRTGun);
    check("Tatil1Gun", row.Tatil1Gun, want.Tatil1Gun);
    check("SSK", row.SSK, want.SSK);
    check("DevGun", row.DevGun, want.DevGun);
    check("GirisIzin", row.GirisIzin, want.GirisIzin);
    check("GirisIzinTip", row.GirisIzinTip, want.GirisIzinTip);
    check("CikisIzin", row.CikisIzin, want.CikisIzin);
    check("CikisIzinTip", row.CikisIzinTip, want.CikisIzinTip);
    check("IzinGun", row.IzinGun, want.IzinGun);
    check("DenkIzinSaat", row.DenkIzinSaat, want.DenkIzinSaat);
    check("GUNTIP3", row.GUNTIP3, want.GUNTIP3);
    check("GunTip", row.GunTip, want.GunTip);
    check("GunTip2", row.GunTip2, want.GunTip2);
    // Grup is compared like every other column, so a case that keeps the default expects shift 1.
    check("Grup", row.Grup, want.Grup);
    return out;
}
