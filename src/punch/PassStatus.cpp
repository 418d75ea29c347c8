#include "punch/PassStatus.h"

QString passStatusText(int storedStatus)
{
    switch (storedStatus) {
    case 0:
        return QStringLiteral("Geçiş Onaylandı");
    case 1:
        return QStringLiteral("Kredi Yetersiz");
    case 2:
        return QStringLiteral("Bu Yemekhanede Yemek Yeme İzni Yok");
    case 3:
        return QStringLiteral("Limit aşımı");
    case 4:
        return QStringLiteral("Yemek Tarihi Uygun Değil");
    case 5:
        return QStringLiteral("Yemek Saati Uygun Değil");
    case 6:
        return QStringLiteral("Yemek Tarih ve Saati Uygun Değil");
    case 7:
        return QStringLiteral("Tanımsız Personel No");
    case 8:
        return QStringLiteral("Tanımsız Kart ID");
    case 12:
        return QStringLiteral("Bu dakikada zaten geçtiniz");
    case 13:
        return QStringLiteral("Geçiş kaydedilemedi");
    default:
        return {};
    }
}
