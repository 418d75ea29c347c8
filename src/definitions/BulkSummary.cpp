#include "definitions/BulkSummary.h"

#include "common/TurkishLocale.h"
#include "definitions/ExtraPaymentKinds.h"

namespace BulkSummary {

namespace {
const QChar Quote = QLatin1Char('"');

QString who(const BulkRequest &r, bool possessive)
{
    if (r.persons == BulkPersonChoice::All)
        return possessive ? QStringLiteral("Tüm Personellerin") : QStringLiteral("Tüm Personellere");
    return possessive ? QStringLiteral("Seçtiğiniz Personelin") : QStringLiteral("Seçtiğiniz Personele");
}

QString framed(const BulkRequest &r, bool possessive, const QString &body)
{
    return QLatin1Char('\t') + who(r, possessive) + body
        + QStringLiteral("\n\n\tDevam etmek istiyorsanız \"Başlat\" a basınız....");
}

QString dateTimeText(Moment m)
{
    return TurkishLocale::formatDate(m) + QLatin1Char(' ') + TurkishLocale::formatTime(m);
}

QString hhnn(int secondsOfDay)
{
    return TurkishLocale::formatTime(Moment::fromDayAndSeconds(1, secondsOfDay));
}

// A rate as typed: no trailing zeros, "," decimals.
QString rateText(Money rate)
{
    QString text = TurkishLocale::formatNumber(rate.toDouble(), 4);
    while (text.contains(QLatin1Char(',')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char(','))))
        text.chop(1);
    return text;
}
} // namespace

QString currencySymbol()
{
    return QStringLiteral("TL");
}

QString amountText(Money amount)
{
    return TurkishLocale::formatNumber(amount.toDouble(), 2);
}

QString leave(const BulkRequest &r, const QString &leaveName)
{
    return framed(r, false,
                  QLatin1Char('\n') + dateTimeText(r.leaveStart) + QStringLiteral(" ile ") + dateTimeText(r.leaveEnd)
                      + QStringLiteral(" tarihleri arasında \n\t") + Quote + leaveName + Quote
                      + QStringLiteral(" izin eklenecek."));
}

QString extraPayment(const BulkRequest &r)
{
    return framed(r, false,
                  QStringLiteral("\n\t") + TurkishLocale::formatDate(r.paymentDate) + QStringLiteral(" tarihinde \n\t")
                      + Quote + amountText(r.amount) + QLatin1Char(' ') + currencySymbol() + Quote + QLatin1Char(' ')
                      + Quote + ExtraPaymentKinds::textOf(r.paymentKind) + Quote + QStringLiteral(" olarak eklenecek."));
}

QString wage(const BulkRequest &r)
{
    if (r.byRate)
        return framed(r, false,
                      QStringLiteral("\n\t\"%") + rateText(r.rate) + Quote + QStringLiteral(" oranında ") + Quote
                          + QStringLiteral(" ücret ayarlaması yapılacak."));
    return framed(r, true,
                  QStringLiteral("\n\tYeni ücretleri \"") + amountText(r.newWage) + QLatin1Char(' ') + currencySymbol()
                      + Quote + QStringLiteral("olarak ayarlanacaktır."));
}

QString punches(const BulkRequest &r, int shiftStart, int shiftEnd)
{
    return framed(r, false,
                  QLatin1Char('\n') + TurkishLocale::formatDate(r.punchFrom) + QStringLiteral(" ile ")
                      + TurkishLocale::formatDate(r.punchTo) + QStringLiteral(" tarihleri arasında kalan hergüne \n\t")
                      + hhnn(shiftStart) + QLatin1Char('-') + hhnn(shiftEnd) + QStringLiteral("- kayıtları eklenecek."));
}

QString completed(int skipped, const QString &firstError)
{
    QString text = QStringLiteral("İşlem Tamamlandı...");
    if (skipped > 0)
        text += QStringLiteral("\n%1 personel atlandı. İlk hata: %2").arg(skipped).arg(firstError);
    return text;
}

QString persons(qsizetype count, const QStringList &firstNames)
{
    if (count == 0)
        return QStringLiteral("İşlem görecek personel yok.");
    QString names = firstNames.join(QStringLiteral(", "));
    if (count > firstNames.size())
        names += QStringLiteral(" ve %1 kişi daha").arg(count - firstNames.size());
    return QStringLiteral("İşlem görecek personel: %1 kişi\n%2").arg(count).arg(names);
}

} // namespace BulkSummary
