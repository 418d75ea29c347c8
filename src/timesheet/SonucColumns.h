#pragma once

#include "timesheet/SonucRow.h"

#include <QStringList>

#include <tuple>
#include <type_traits>
#include <vector>

namespace SonucFields {
enum class Kind { Number, Moment, Money };

// One column: its name and how to read and write it on a row (a moment as
// its seconds, money as its units).
template <Kind K, typename Get, typename Set>
struct Field
{
    static constexpr Kind kind = K;
    const char *name;
    Get get;
    Set set;
};

template <Kind K, typename Get, typename Set>
constexpr Field<K, Get, Set> field(const char *name, Get get, Set set)
{
    return {name, get, set};
}

template <auto Member>
constexpr auto number(const char *name)
{
    return field<Kind::Number>(
        name, [](const SonucRow &r) -> qint64 { return r.*Member; },
        [](SonucRow &r, qint64 v) { r.*Member = std::remove_reference_t<decltype(r.*Member)>(v); });
}

// Fazla1..Fazla5 live in one array.
template <auto Member, std::size_t I>
constexpr auto numberAt(const char *name)
{
    return field<Kind::Number>(
        name, [](const SonucRow &r) -> qint64 { return (r.*Member)[I]; },
        [](SonucRow &r, qint64 v) { (r.*Member)[I] = int(v); });
}

template <auto Member>
constexpr auto moment(const char *name)
{
    return field<Kind::Moment>(
        name, [](const SonucRow &r) -> qint64 { return (r.*Member).seconds(); },
        [](SonucRow &r, qint64 v) { r.*Member = Moment::fromSeconds(v); });
}

template <auto Member>
constexpr auto money(const char *name)
{
    return field<Kind::Money>(
        name, [](const SonucRow &r) -> qint64 { return (r.*Member).units(); },
        [](SonucRow &r, qint64 v) { r.*Member = Money::fromUnits(v); });
}

template <auto Member, std::size_t I>
constexpr auto moneyAt(const char *name)
{
    return field<Kind::Money>(
        name, [](const SonucRow &r) -> qint64 { return (r.*Member)[I].units(); },
        [](SonucRow &r, qint64 v) { (r.*Member)[I] = Money::fromUnits(v); });
}

using R = SonucRow;
// The columns in the order they are listed and compared.
inline constexpr auto all = std::tuple {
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
} // namespace SonucFields

// The stored columns of a `Sonuc` row that carry the day's figures (the
// key and the person's name and number left out): the one list the result
// writer stores them by, the explanation reads stored rows back by and
// tells what differs between two versions of a day by.
class SonucColumns
{
public:
    using Kind = SonucFields::Kind;
    struct Column
    {
        const char *name;
        Kind kind;
        qint64 (*get)(const SonucRow &); // a moment's seconds, money's units
        void (*set)(SonucRow &, qint64);
    };

    static const std::vector<Column> &all();
    // Calls `f` on every column (a SonucFields::Field), in the order of all(),
    // with the accessors known to the compiler: the result writer's loop.
    template <typename F>
    static void forEach(F &&f)
    {
        std::apply([&f](const auto &...column) { (f(column), ...); }, SonucFields::all);
    }
    // The person's columns of a row, stored beside the figures.
    static QStringList identity()
    {
        return {QStringLiteral("Sicil"), QStringLiteral("AdSoyad"), QStringLiteral("SICILNO")};
    }
    // "Normal: puantajda 480, şimdi 450" for every column that differs,
    // row by row; a different number of rows is told first.
    static QStringList differences(const std::vector<SonucRow> &stored, const std::vector<SonucRow> &now);
    // The row's times and every figure that is not 0: "Giris 12.03.2024 07:58:12, Cal 545, …".
    static QString summary(const SonucRow &row);

private:
    static QString text(const Column &c, qint64 value);
};
