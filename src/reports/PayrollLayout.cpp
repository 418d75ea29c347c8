#include "reports/PayrollLayout.h"

#include "reports/CodePage1254.h"

namespace PayrollLayout {

namespace {
const Field kFields[FieldCount] = {
    {u"Sicil", 1, 12},
    {u"Normal Gün", 13, 3},
    {u"Hafta Tatili Gün", 16, 3},
    {u"Resmi Tatil Gün", 19, 3},
    {u"Devamsız Gün", 22, 3},
    {u"Ücretli Gün", 25, 3},
    {u"Ücretsiz Gün", 28, 3},
    {u"Yıllık Gün", 31, 3},
    {u"Vizite Gün", 34, 3},
    {u"Rapor Gün", 37, 3},
    {u"SSK Gün", 40, 3},
    {u"Normal Saat", 43, 6},
    {u"Hafta Tatili Saat", 49, 6},
    {u"Resmi Tatil Saat", 55, 6},
    {u"Devamsız Saat", 61, 6},
    {u"Ücretli Saat", 67, 6},
    {u"Ücretsiz Saat", 73, 6},
    {u"Yıllık Saat", 79, 6},
    {u"Vizite Saat", 85, 6},
    {u"Rapor Saat", 91, 6},
    {u"Haftaiçi Fazla Mesai", 97, 6},
    {u"Haftasonu Fazla Mesai", 103, 6},
    {u"Resmi Tatil Fazla Mesai", 109, 6},
    {u"Akdi Tatil Mesai", 115, 6},
    {u"Pirim", 121, 6},
};
} // namespace

const Field &field(int index)
{
    return kFields[index];
}

QString hours(qint64 minutes)
{
    if (minutes < 0 || minutes / 60 > 999)
        return {};
    return QStringLiteral("%1.%2").arg(minutes / 60, 3, 10, QLatin1Char('0')).arg(minutes % 60 * 10 / 6, 2, 10, QLatin1Char('0'));
}

QString days(qint64 count)
{
    if (count < 0 || count > 999)
        return {};
    return QStringLiteral("%1").arg(count, 3, 10, QLatin1Char('0'));
}

namespace {
// Caption, start, width and type in columns; the wage variant types the
// registry number as a number, names the overtime fields by class and keeps
// a narrower caption column.
QByteArray description(bool wage)
{
    const int captionWidth = wage ? 22 : 24;
    QStringList lines;
    lines << QStringLiteral("Velmora VESK 1.0 Aktarım Dosyası ...") << QString()
          << QStringLiteral("Saha                 Kolon                   Uzunluk           Tür")
          << QString(78, QLatin1Char('-'));
    for (int i = 0; i < FieldCount; ++i) {
        const Field &f = kFields[i];
        QString caption = QString::fromUtf16(f.caption);
        if (wage && i >= 20 && i <= 23)
            caption = QStringLiteral("Fazla Mesai%1").arg(i - 19);
        const QString type = i == 0 ? (wage ? QStringLiteral("Sayısal") : QStringLiteral("Metin(Alfa Nümerik)"))
                                    : i <= 10 ? QStringLiteral("Sayısal") : QStringLiteral("(3.2) Sayısal");
        lines << caption.leftJustified(captionWidth, QLatin1Char(' '))
                + QString::number(f.start).leftJustified(21, QLatin1Char(' '))
                + QString::number(f.width).leftJustified(20, QLatin1Char(' ')) + type;
    }
    bool ok = false;
    return CodePage1254::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), &ok);
}
} // namespace

QByteArray descriptionFile()
{
    return description(false);
}

QByteArray wageDescriptionFile()
{
    return description(true);
}

} // namespace PayrollLayout
