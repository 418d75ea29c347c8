/*
 * Parses expected decimal texts into Money and compares them with a result row's money columns,
 * collecting every mismatch into one string. SonucRow and TopSonucRow share nine columns and
 * differ only in how Kesinti is held and in OdenecekUcr.
 */
#include "ExpectedMoney.h"

#include <stdexcept>

Money money(const char *text)
{
    Money m;
    // Unparsable text throws std::invalid_argument carrying the text, which fails the test.
    if (!Money::fromText(QString::fromLatin1(text), &m))
        throw std::invalid_argument(text);
    return m;
}

namespace {
class MoneyCheck
{
public:
    void operator()(const char *name, Money got, const char *want)
    {
        // The expected text is parsed a second time only to print it.
        if (got != money(want))
            m_out += QStringLiteral("%1: got %2, want %3; ")
                         .arg(QLatin1String(name), got.toPlainText(), money(want).toPlainText());
    }
    QString result() const { return m_out; }

private:
    QString m_out;
};

void checkCommon(MoneyCheck &check, Money normal, const std::array<Money, 5> &fazla, Money izin, Money prim,
                 Money kazanc, const ExpectedMoney &want)
{
    check("NormalUcr", normal, want.NormalUcr);
    check("Fazla1Ucr", fazla[0], want.Fazla1Ucr);
    check("Fazla2Ucr", fazla[1], want.Fazla2Ucr);
    check("Fazla3Ucr", fazla[2], want.Fazla3Ucr);
    check("Fazla4Ucr", fazla[3], want.Fazla4Ucr);
    check("Fazla5Ucr", fazla[4], want.Fazla5Ucr);
    check("IzinUcr", izin, want.IzinUcr);
    check("PrimUcr", prim, want.PrimUcr);
    check("Kazanc", kazanc, want.Kazanc);
}
} // namespace

QString differences(const SonucRow &row, const ExpectedMoney &want)
{
    MoneyCheck check;
    checkCommon(check, row.NormalUcr, row.FazlaUcr, row.IzinUcr, row.PrimUcr, row.Kazanc, want);
    // On SonucRow, Kesinti is held in whole units, so it is scaled by Money::Scale before the
    // comparison.
    check("Kesinti", Money::fromUnits(row.Kesinti * Money::Scale), want.Kesinti);
    return check.result();
}

QString differences(const TopSonucRow &row, const ExpectedMoney &want)
{
    MoneyCheck check;
    checkCommon(check, row.NormalUcr, row.FazlaUcr, row.IzinUcr, row.PrimUcr, row.Kazanc, want);
    check("Kesinti", row.Kesinti, want.Kesinti);
    check("OdenecekUcr", row.OdenecekUcr, want.OdenecekUcr);
    return check.result();
}
