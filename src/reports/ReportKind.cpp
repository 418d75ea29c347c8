#include "reports/ReportKind.h"

#include "reports/forms/TFrAsciiRep.h"
#include "reports/forms/TFrAyrintiRep.h"
#include "reports/forms/TFrCalismaTablo.h"
#include "reports/forms/TFrDegisiklikRep.h"
#include "reports/forms/TFrDenkRep.h"
#include "reports/forms/TFrDevamsizRep.h"
#include "reports/forms/TFrFzRep.h"
#include "reports/forms/TFrFzRepOzet.h"
#include "reports/forms/TFrHHTCalisRep.h"
#include "reports/forms/TFrImzaRep.h"
#include "reports/forms/TFrIzinTopRep.h"
#include "reports/forms/TFrIzinbilRep.h"
#include "reports/forms/TFrPersRep.h"
#include "reports/forms/TFrPuKartRep.h"
#include "reports/forms/TFrUcrAsciiRep.h"
#include "reports/forms/TFrUcrAyrintiRep.h"
#include "reports/forms/TFrYillikGunluk.h"
#include "reports/forms/TFrYillikRep.h"

namespace {
using S = ReportKind::Selection;
using D = ReportKind::Dates;
using P = ReportKind::Parameter;
using G = ReportKind::Generator;
constexpr int All = ExportFormat::All;
constexpr int NoText = ExportFormat::NoText;

QString sub(const char16_t *text)
{
    // The sub-entries of "Özet" are indented in the list.
    return QString(18, QLatin1Char(' ')) + QString::fromUtf16(text);
}

QList<ReportKind> makeKinds()
{
    const auto k = [](int n, const QString &list, const char16_t *title, S s, D d, int p, G g, int mask = NoText) {
        return ReportKind{n, list, QString::fromUtf16(title), s, d, p, g, mask};
    };
    const auto t = [](const char16_t *text) { return QString::fromUtf16(text); };
    const G hht = &TFrHHTCalisRep::generate;
    return {
        k(0, t(u"Ayrıntılı Çalışma"), u"AYRINTILI RAPOR", S::Report, D::None, 0, &TFrAyrintiRep::generate, All),
        k(1, t(u"Toplam Çalışma"), u"TOPLAM RAPOR", S::Report, D::None, 0, &TFrAsciiRep::generate, All),
        k(2, t(u"Günlük Rapor"), u"GÜNLÜK RAPOR", S::General, D::Range, P::Summary, &TFrPuKartRep::generate),
        k(3, t(u"Devamsızlar Raporu"), u"DEVAMSIZLAR RAPORU", S::None, D::Day, 0, &TFrDevamsizRep::generate),
        k(4, t(u"Özet"), u"ÖZET RAPOR", S::Report, D::None, 0, &TFrCalismaTablo::generate),
        k(5, sub(u"Mesaiye Gecikenler"), u"Mesaiye Gecikenler", S::Report, D::None, 0, hht),
        k(6, sub(u"Erken Gidenler"), u"Erken Gidenler", S::Report, D::None, 0, hht),
        k(7, sub(u"Fazla Mesai Detayları"), u"Fazla Mesai Detayları", S::Report, D::None, P::OvertimeKinds,
          &TFrFzRep::generate),
        k(8, sub(u"Fazla Mesai Toplamları"), u"Fazla Mesai Toplamları", S::Report, D::None, P::OvertimeKind, hht),
        k(9, sub(u"Hafta Tatili Çalışmaları"), u"Hafta Tatili Çalışmaları", S::Report, D::None, 0, hht),
        k(10, sub(u"Resmi Tatil Çalışmaları"), u"Resmi Tatil Çalışmaları", S::Report, D::None, 0, hht),
        k(11, sub(u"Devamsızlar Özet"), u"Devamsızlar Özet Raporu", S::Report, D::None, 0, hht),
        k(12, sub(u"İzinler"), u"İzin Raporu", S::Report, D::None, P::LeaveTypes, hht),
        k(13, sub(u"İzin Toplamları"), u"İzin Toplamları", S::None, D::None, P::LeaveTypes, &TFrIzinTopRep::generate),
        k(14, t(u"Giriş - Çıkış"), u"İMZA LİSTESİ", S::General, D::RangeWithTimes, P::EntriesExits,
          &TFrImzaRep::generate),
        k(15, t(u"Gelmeyenler Raporu"), u"GELMEYENLER RAPORU", S::General, D::DayWithTime, 0, &TFrDevamsizRep::generate),
        k(16, t(u"İzin Bilgileri"), u"İZİN RAPORU", S::General, D::RangeWithTimes, P::LeaveTypes | P::AllLeaveTypes,
          &TFrIzinbilRep::generate),
        k(17, t(u"Yıllık İzinler"), u"Yıllık İzin Raporu", S::General, D::Day, 0, &TFrYillikRep::generate),
        k(18, t(u"Ayrıntılı Ücret Raporu"), u"AYRINTILI ÜCRET RAPORU", S::Report, D::None, 0,
          &TFrUcrAyrintiRep::generate),
        k(19, t(u"Toplam Ücret Raporu"), u"TOPLAM ÜCRET RAPORU", S::Report, D::None, 0, &TFrUcrAsciiRep::generate, All),
        k(20, t(u"Günlük İzin Raporu"), u"GÜNLÜK İZİNLİ PERSONEL LİSTESİ", S::None, D::Day, P::NoPersons,
          &TFrYillikGunluk::generate),
        k(21, t(u"Denkleştirme Raporu"), u"Denkleştirme Raporu", S::General, D::Range, 0, &TFrDenkRep::generate),
        k(22, t(u"Fazla Mesai Özet Raporu"), u"Fazla Mesai Özet Raporu", S::Report, D::None, P::OvertimeKinds,
          &TFrFzRepOzet::generate),
        k(23, sub(u"Uyuşmazlık Raporu"), u"Uyuşmazlık Raporu", S::Report, D::None, 0, hht),
        k(ReportKind::PersonList, t(u"Personel Listesi"), u"PERSONEL LİSTESİ", S::None, D::None, 0, &TFrPersRep::generate),
        k(TFrDegisiklikRep::Kind, t(u"Değişiklik Geçmişi"), u"DEĞİŞİKLİK GEÇMİŞİ", S::General, D::Range, 0,
          &TFrDegisiklikRep::generate, All),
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
