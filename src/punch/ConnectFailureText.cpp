#include "punch/ConnectFailureText.h"

#include "punch/DeviceRow.h"

namespace {
QString reason(int code)
{
    switch (code) {
    case -1:
        return QStringLiteral("bağlantı kurulamadı");
    case -3:
        return QStringLiteral("cihazın yanıtı anlaşılamadı");
    case -4:
        return QStringLiteral("adres veya port geçersiz");
    case -6:
        return QStringLiteral("cihaza ulaşılamıyor (kapalı, ağda değil veya port yanlış)");
    case -7:
        return QStringLiteral("zaman aşımı");
    case -8:
        return QStringLiteral("iletişim şifresi (comm key) yanlış");
    case -9:
        return QStringLiteral("bağlantı beklemesi iptal edildi");
    case -100:
        return QStringLiteral("cihaz bağlantıyı reddetti");
    case -101:
        return QStringLiteral("seri hat (RS232) bu sürücüyle desteklenmiyor");
    default:
        return QStringLiteral("hata kodu %1").arg(code);
    }
}
} // namespace

QString connectFailureText(const DeviceRow &device, int code)
{
    const QString address = device.isSerial() ? device.addressText()
                                              : QStringLiteral("%1:%2").arg(device.ip.trimmed()).arg(device.port);
    return QStringLiteral("Cihaza bağlanılamadı (%1): %2").arg(address, reason(code));
}
