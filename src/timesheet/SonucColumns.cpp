#include "timesheet/SonucColumns.h"

#include "common/TurkishLocale.h"

#include <algorithm>

#define VESK_NUMBER(field)                                                                                             \
    SonucColumns::Column                                                                                               \
    {                                                                                                                  \
#field, SonucColumns::Kind::Number,                                                                            \
            [](const SonucRow &r) -> qint64 { return r.field; },                                                       \
                                                              [](SonucRow & r,                                         \
                                                                 qint64 v) { r.field = decltype(r.field)(v); }         \
    }
#define VESK_INDEXED(name, field, i)                                                                                   \
    SonucColumns::Column                                                                                               \
    {                                                                                                                  \
        name, SonucColumns::Kind::Number, [](const SonucRow &r) -> qint64 { return r.field[i]; },                      \
            [](SonucRow &r, qint64 v) { r.field[i] = int(v); }                                                         \
    }
#define VESK_MOMENT(field)                                                                                             \
    SonucColumns::Column                                                                                               \
    {                                                                                                                  \
#field, SonucColumns::Kind::Moment,                                                                            \
            [](const SonucRow &r)                                                                                      \
                 -> qint64 { return r.field.seconds(); },                                                              \
                                                       [](SonucRow & r,                                                \
                                                          qint64 v) { r.field = Moment::fromSeconds(v); }              \
    }
#define VESK_MONEY(name, expr)                                                                                         \
    SonucColumns::Column                                                                                               \
    {                                                                                                                  \
        name, SonucColumns::Kind::Money, [](const SonucRow &r) -> qint64 { return r.expr.units(); },                   \
            [](SonucRow &r, qint64 v) { r.expr = Money::fromUnits(v); }                                                \
    }

const std::vector<SonucColumns::Column> &SonucColumns::all()
{
    static const std::vector<Column> columns {
        VESK_MOMENT(Giris),
        VESK_MOMENT(Cikis),
        VESK_MOMENT(BasTarih),
        VESK_NUMBER(Cal),
        VESK_NUMBER(Normal),
        VESK_NUMBER(Yemek),
        VESK_NUMBER(Eksik),
        VESK_NUMBER(Gun),
        VESK_NUMBER(GunTip),
        VESK_NUMBER(Bos),
        VESK_INDEXED("Fazla1", Fazla, 0),
        VESK_INDEXED("Fazla2", Fazla, 1),
        VESK_INDEXED("Fazla3", Fazla, 2),
        VESK_INDEXED("Fazla4", Fazla, 3),
        VESK_INDEXED("Fazla5", Fazla, 4),
        VESK_NUMBER(Grup),
        VESK_NUMBER(Girdi),
        VESK_NUMBER(GunTip2),
        VESK_NUMBER(HHTSaat),
        VESK_NUMBER(HHTGun),
        VESK_NUMBER(HRTSaat),
        VESK_NUMBER(HRTGun),
        VESK_NUMBER(Tatil1Gun),
        VESK_NUMBER(GirisIzin),
        VESK_NUMBER(GirisIzinTip),
        VESK_NUMBER(CikisIzin),
        VESK_NUMBER(CikisIzinTip),
        VESK_NUMBER(SSK),
        VESK_NUMBER(IzinGun),
        VESK_NUMBER(DevGun),
        VESK_NUMBER(Prim),
        VESK_NUMBER(ErGit),
        VESK_NUMBER(GecKal),
        VESK_NUMBER(Denklestir),
        VESK_NUMBER(DenkIzinSaat),
        VESK_MONEY("NormalUcr", NormalUcr),
        VESK_MONEY("Fazla1Ucr", FazlaUcr[0]),
        VESK_MONEY("Fazla2Ucr", FazlaUcr[1]),
        VESK_MONEY("Fazla3Ucr", FazlaUcr[2]),
        VESK_MONEY("Fazla4Ucr", FazlaUcr[3]),
        VESK_MONEY("Fazla5Ucr", FazlaUcr[4]),
        VESK_MONEY("IzinUcr", IzinUcr),
        VESK_MONEY("PrimUcr", PrimUcr),
        VESK_MONEY("Kazanc", Kazanc),
        VESK_NUMBER(KazancNo),
        VESK_NUMBER(Kesinti),
        VESK_NUMBER(KesintiNo),
        VESK_NUMBER(GIRDUZ),
        VESK_NUMBER(CIKDUZ),
        VESK_NUMBER(YARIMSSK),
        VESK_NUMBER(GUNTIP3),
    };
    return columns;
}

#undef VESK_NUMBER
#undef VESK_INDEXED
#undef VESK_MOMENT
#undef VESK_MONEY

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
