#include "reports/ReportKind.h"

namespace {
using S = ReportKind::Selection;
using D = ReportKind::Dates;

QString sub(const char16_t *text)
{
    // The sub-entries of "Özet" are indented in the list.
    return QString(18, QLatin1Char(' ')) + QString::fromUtf16(text);
}

QList<ReportKind> makeKinds()
{
    const auto k = [](int n, const QString &list, const char16_t *title, S s, D d, int mask = ExportFormat::NoText) {
        return ReportKind{n, list, QString::fromUtf16(title), s, d, mask};
    };
    const auto t = [](const char16_t *text) { return QString::fromUtf16(text); };
    return {
        k(0, t(u"Ayrıntılı Çalışma"), u"AYRINTILI RAPOR", S::Report, D::None, ExportFormat::All),
        k(1, t(u"Toplam Çalışma"), u"TOPLAM RAPOR", S::Report, D::None, ExportFormat::All),
        k(2, t(u"Gunluk Rapor"), u"GÜNLÜK RAPOR", S::General, D::Range, ExportFormat::NoText),
        k(3, t(u"Devamsızlar Raporu"), u"DEVAMSIZLAR RAPORU", S::None, D::Day, ExportFormat::NoText),
        k(4, t(u"Özet"), u"ÖZET RAPOR", S::Report, D::None, ExportFormat::NoText),
        k(5, sub(u"Mesaiye Gecikenler"), u"Mesaiye Gecikenler", S::Report, D::None, ExportFormat::NoText),
        k(6, sub(u"Erken Gidenler"), u"Erken Gidenler", S::Report, D::None, ExportFormat::NoText),
        k(7, sub(u"Fazla Mesai Detayları"), u"Fazla Mesai Detayları", S::Report, D::None, ExportFormat::NoText),
        k(8, sub(u"Fazla Mesai Toplamları"), u"Fazla Mesai Toplamları", S::Report, D::None, ExportFormat::NoText),
        k(9, sub(u"Hafta Tatili Çalışmaları"), u"Hafta Tatili Çalışmaları", S::Report, D::None, ExportFormat::NoText),
        k(10, sub(u"Resmi Tatil Çalışmaları"), u"Resmi Tatil Çalışmaları", S::Report, D::None, ExportFormat::NoText),
        k(11, sub(u"Devamsızlar Özet"), u"Devamsızlar Özet Raporu", S::Report, D::None, ExportFormat::NoText),
        k(12, sub(u"İzinler"), u"İzin Raporu", S::Report, D::None, ExportFormat::NoText),
        k(13, sub(u"İzin Toplamları"), u"İzin Toplamları", S::None, D::None, ExportFormat::NoText),
        k(14, t(u"Giriş - Çıkış"), u"İMZA LİSTESİ", S::General, D::RangeWithTimes, ExportFormat::NoText),
        k(15, t(u"Gelmeyenler Raporu"), u"GELMEYENLER RAPORU", S::General, D::DayWithTime, ExportFormat::NoText),
        k(16, t(u"İzin Bilgileri"), u"İZİN RAPORU", S::General, D::RangeWithTimes, ExportFormat::NoText),
        k(17, t(u"Yıllık İzinler"), u"Yıllık İzin Raporu", S::General, D::Day, ExportFormat::NoText),
        k(18, t(u"Ayrıntılı Ücret Raporu"), u"AYRINTILI ÜCRET RAPORU", S::Report, D::None, ExportFormat::NoText),
        k(19, t(u"Toplam Ücret Raporu"), u"TOPLAM ÜCRET RAPORU", S::Report, D::None, ExportFormat::All),
        k(20, t(u"Günlük İzin Raporu"), u"GÜNLÜK İZİNLİ PERSONEL LİSTESİ", S::None, D::Day, ExportFormat::NoText),
        k(21, t(u"Denkleştirme Raporu"), u"Denkleştirme Raporu", S::General, D::Range, ExportFormat::NoText),
        k(22, t(u"Fazla Mesai Özet Raporu"), u"Fazla Mesai Özet Raporu", S::Report, D::None, ExportFormat::NoText),
        k(23, sub(u"Uyuşmazlık Raporu"), u"Uyuşmazlık Raporu", S::Report, D::None, ExportFormat::NoText),
        k(24, t(u"Personel Listesi"), u"PERSONEL LİSTESİ", S::None, D::None, ExportFormat::NoText),
        k(25, t(u"Değişiklik Geçmişi"), u"DEĞİŞİKLİK GEÇMİŞİ", S::General, D::Range, ExportFormat::All),
    };
}
} // namespace

const QList<ReportKind> &ReportKind::all()
{
    static const QList<ReportKind> kinds = makeKinds();
    return kinds;
}

const ReportKind *ReportKind::find(int number)
{
    return number >= 0 && number < all().size() ? &all().at(number) : nullptr;
}

QString ReportKind::selectionTable() const
{
    return selection == Selection::General ? QStringLiteral("PerSec") : QStringLiteral("PerSecRp");
}
