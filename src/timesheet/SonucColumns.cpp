#include "timesheet/SonucColumns.h"

#include "common/TurkishLocale.h"

#include <algorithm>
#include <type_traits>

namespace {
using Column = SonucColumns::Column;
using Kind = SonucColumns::Kind;

// One column per `SonucRow` member (an element of one for the numbered classes).
template <auto Field>
Column number(const char *name)
{
    return {name, Kind::Number, [](const SonucRow &r) -> qint64 { return r.*Field; },
            [](SonucRow &r, qint64 v) { r.*Field = std::remove_reference_t<decltype(r.*Field)>(v); }};
}

template <auto Field, std::size_t I>
Column numberAt(const char *name)
{
    return {name, Kind::Number, [](const SonucRow &r) -> qint64 { return (r.*Field)[I]; },
            [](SonucRow &r, qint64 v) { (r.*Field)[I] = int(v); }};
}

template <auto Field>
Column moment(const char *name)
{
    return {name, Kind::Moment, [](const SonucRow &r) -> qint64 { return (r.*Field).seconds(); },
            [](SonucRow &r, qint64 v) { r.*Field = Moment::fromSeconds(v); }};
}

template <auto Field>
Column money(const char *name)
{
    return {name, Kind::Money, [](const SonucRow &r) -> qint64 { return (r.*Field).units(); },
            [](SonucRow &r, qint64 v) { r.*Field = Money::fromUnits(v); }};
}

template <auto Field, std::size_t I>
Column moneyAt(const char *name)
{
    return {name, Kind::Money, [](const SonucRow &r) -> qint64 { return (r.*Field)[I].units(); },
            [](SonucRow &r, qint64 v) { (r.*Field)[I] = Money::fromUnits(v); }};
}
} // namespace

const std::vector<SonucColumns::Column> &SonucColumns::all()
{
    using R = SonucRow;
    static const std::vector<Column> columns {
        moment<&R::Giris>("Giris"),
        moment<&R::Cikis>("Cikis"),
        moment<&R::BasTarih>("BasTarih"),
        number<&R::Cal>("Cal"),
        number<&R::Normal>("Normal"),
        number<&R::Yemek>("Yemek"),
        number<&R::Eksik>("Eksik"),
        number<&R::Gun>("Gun"),
        number<&R::GunTip>("GunTip"),
        number<&R::Bos>("Bos"),
        numberAt<&R::Fazla, 0>("Fazla1"),
        numberAt<&R::Fazla, 1>("Fazla2"),
        numberAt<&R::Fazla, 2>("Fazla3"),
        numberAt<&R::Fazla, 3>("Fazla4"),
        numberAt<&R::Fazla, 4>("Fazla5"),
        number<&R::Grup>("Grup"),
        number<&R::Girdi>("Girdi"),
        number<&R::GunTip2>("GunTip2"),
        number<&R::HHTSaat>("HHTSaat"),
        number<&R::HHTGun>("HHTGun"),
        number<&R::HRTSaat>("HRTSaat"),
        number<&R::HRTGun>("HRTGun"),
        number<&R::Tatil1Gun>("Tatil1Gun"),
        number<&R::GirisIzin>("GirisIzin"),
        number<&R::GirisIzinTip>("GirisIzinTip"),
        number<&R::CikisIzin>("CikisIzin"),
        number<&R::CikisIzinTip>("CikisIzinTip"),
        number<&R::SSK>("SSK"),
        number<&R::IzinGun>("IzinGun"),
        number<&R::DevGun>("DevGun"),
        number<&R::Prim>("Prim"),
        number<&R::ErGit>("ErGit"),
        number<&R::GecKal>("GecKal"),
        number<&R::Denklestir>("Denklestir"),
        number<&R::DenkIzinSaat>("DenkIzinSaat"),
        money<&R::NormalUcr>("NormalUcr"),
        moneyAt<&R::FazlaUcr, 0>("Fazla1Ucr"),
        moneyAt<&R::FazlaUcr, 1>("Fazla2Ucr"),
        moneyAt<&R::FazlaUcr, 2>("Fazla3Ucr"),
        moneyAt<&R::FazlaUcr, 3>("Fazla4Ucr"),
        moneyAt<&R::FazlaUcr, 4>("Fazla5Ucr"),
        money<&R::IzinUcr>("IzinUcr"),
        money<&R::PrimUcr>("PrimUcr"),
        money<&R::Kazanc>("Kazanc"),
        number<&R::KazancNo>("KazancNo"),
        number<&R::Kesinti>("Kesinti"),
        number<&R::KesintiNo>("KesintiNo"),
        number<&R::GIRDUZ>("GIRDUZ"),
        number<&R::CIKDUZ>("CIKDUZ"),
        number<&R::YARIMSSK>("YARIMSSK"),
        number<&R::GUNTIP3>("GUNTIP3"),
    };
    return columns;
}

QString SonucColumns::text(const Column &c, qint64 value)
{
    switch (c.kind) {
    case Kind::Moment:
        return value == 0 ? QStringLiteral("boş") : TurkishLocale::formatDateTime(Moment::fromSeconds(value));
    case Kind::Money:
        return TurkishLocale::formatNumber(double(value) / double(Money::Scale), 4);
    case Kind::Number:
        break;
    }
    return QString::number(value);
}

QStringList SonucColumns::differences(const std::vector<SonucRow> &stored, const std::vector<SonucRow> &now)
{
    QStringList out;
    if (stored.size() != now.size())
        out.append(QStringLiteral("satır sayısı: puantajda %1, şimdi %2").arg(stored.size()).arg(now.size()));
    const std::size_t common = std::min(stored.size(), now.size());
    for (std::size_t i = 0; i < common; ++i) {
        const QString prefix = common > 1 ? QStringLiteral("%1. satır ").arg(i + 1) : QString();
        for (const Column &c : all()) {
            const qint64 a = c.get(stored[i]);
            const qint64 b = c.get(now[i]);
            if (a != b)
                out.append(QStringLiteral("%1%2: puantajda %3, şimdi %4")
                               .arg(prefix, QString::fromLatin1(c.name), text(c, a), text(c, b)));
        }
    }
    return out;
}

QString SonucColumns::summary(const SonucRow &row)
{
    // Shown even when 0: the clerk asks about these first.
    static const QStringList always {QStringLiteral("Giris"),  QStringLiteral("Cikis"), QStringLiteral("Cal"),
                                     QStringLiteral("Normal"), QStringLiteral("Eksik"), QStringLiteral("GunTip2")};
    static const QStringList never {QStringLiteral("BasTarih"), QStringLiteral("Gun")};
    QStringList parts;
    for (const Column &c : all()) {
        const QString name = QString::fromLatin1(c.name);
        const qint64 value = c.get(row);
        if (never.contains(name) || (value == 0 && !always.contains(name)))
            continue;
        parts.append(name + QLatin1Char(' ') + text(c, value));
    }
    return parts.join(QStringLiteral(", "));
}
