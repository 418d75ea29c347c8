#include "definitions/SettingsPacking.h"

#include "common/Money.h"
#include "store/SqlValue.h"

namespace SettingsPacking {

namespace {
int twoDigits(int value)
{
    return qBound(0, value, 99);
}

int field(const QVariantMap &row, const char *name)
{
    return SqlValue::toInt(row.value(QString::fromLatin1(name)));
}

std::int64_t wholeMoney(const QVariant &v)
{
    return SqlValue::toMoney(v).units() / Money::Scale;
}
} // namespace

const EntitlementTable &lawDefaults()
{
    static const EntitlementTable t{{{1, 14}, {5, 21}, {10, 28}}};
    return t;
}

const EntitlementTable &unionDefaults()
{
    static const EntitlementTable t{{{1, 21}, {5, 27}, {15, 31}}};
    return t;
}

EntitlementTable decodeEntitlement(std::int64_t packed, const EntitlementTable &defaults)
{
    if (packed <= 0)
        return defaults;
    const QString digits = QStringLiteral("%1").arg(packed, 12, 10, QLatin1Char('0'));
    if (digits.size() != 12)
        return defaults;
    EntitlementTable table = defaults;
    for (int i = 0; i < 3; ++i) {
        bool yearsOk = false;
        bool daysOk = false;
        const int years = digits.mid(i * 4, 2).toInt(&yearsOk);
        const int days = digits.mid(i * 4 + 2, 2).toInt(&daysOk);
        if (yearsOk && daysOk)
            table[std::size_t(i)] = {years, days};
    }
    return table;
}

std::int64_t encodeEntitlement(const EntitlementTable &table)
{
    std::int64_t packed = 0;
    for (const Entitlement &e : table)
        packed = packed * 10000 + (e.years % 100) * 100 + e.days % 100;
    return packed;
}

SickVisit decodeSickVisit(int packed)
{
    const int switches = packed / 10000;
    return {(switches & 1) != 0, packed % 10000 / 100, (switches & 2) != 0, packed % 100};
}

LastRoundingSteps decodeLastRounding(int packed)
{
    return {low(packed), high(packed)};
}

RestDay decodeRestDay(int packed)
{
    return {high(packed), low(packed)};
}

InsuredDays decodeInsuredDays(int packed)
{
    return {(high(packed) & 1) != 0, (high(packed) & 2) != 0, low(packed)};
}

Unpacked decode(const Packed &p)
{
    Unpacked u;
    const LastRoundingSteps steps = decodeLastRounding(p.GirCikTol);
    u.lastEntryStep = steps.entry;
    u.lastExitStep = steps.exit;
    u.options = p.Secenekler;
    u.completion = p.Shift;
    const RestDay restDay = decodeRestDay(p.HHT);
    u.restDayRule = restDay.rule;
    u.restDayHours = restDay.hours;
    const InsuredDays insured = decodeInsuredDays(p.SSKGun);
    u.sskAlways = insured.always;
    u.sskMonthDays = insured.monthDays;
    u.sskDays = insured.days;
    const SickVisit visit = decodeSickVisit(p.ViziteRaporTumu);
    u.visitAOn = visit.aOn;
    u.visitA = visit.a;
    u.visitBOn = visit.bOn;
    u.visitB = visit.b;
    u.lawLeave = decodeEntitlement(p.NormYilHak, lawDefaults());
    u.unionLeave = decodeEntitlement(p.SenYilHak, unionDefaults());
    return u;
}

Packed encode(const Unpacked &u)
{
    Packed p;
    p.GirCikTol = twoDigits(u.lastExitStep) * 100 + twoDigits(u.lastEntryStep);
    p.Secenekler = u.options;
    p.Shift = u.completion;
    p.HHT = u.restDayRule * 100 + twoDigits(u.restDayHours);
    p.SSKGun = (u.sskAlways ? 100 : 0) + (u.sskMonthDays ? 200 : 0) + twoDigits(u.sskDays);
    p.ViziteRaporTumu = (u.visitAOn ? 10000 : 0) + (u.visitBOn ? 20000 : 0) + twoDigits(u.visitA) * 100
        + twoDigits(u.visitB);
    p.NormYilHak = encodeEntitlement(u.lawLeave);
    p.SenYilHak = encodeEntitlement(u.unionLeave);
    return p;
}

Packed fromRow(const QVariantMap &row)
{
    Packed p;
    p.GirCikTol = field(row, "GirCikTol");
    p.Secenekler = field(row, "Secenekler");
    p.Shift = field(row, "Shift");
    p.HHT = field(row, "HHT");
    p.SSKGun = field(row, "SSKGun");
    p.ViziteRaporTumu = field(row, "ViziteRaporTumu");
    p.NormYilHak = wholeMoney(row.value(QStringLiteral("NormYilHak")));
    p.SenYilHak = wholeMoney(row.value(QStringLiteral("SenYilHak")));
    return p;
}

QVariantMap toRow(const Packed &p)
{
    return {
        {QStringLiteral("GirCikTol"), p.GirCikTol},
        {QStringLiteral("Secenekler"), p.Secenekler},
        {QStringLiteral("Shift"), p.Shift},
        {QStringLiteral("HHT"), p.HHT},
        {QStringLiteral("SSKGun"), p.SSKGun},
        {QStringLiteral("ViziteRaporTumu"), p.ViziteRaporTumu},
        {QStringLiteral("NormYilHak"), SqlValue::money(Money::fromUnits(p.NormYilHak * Money::Scale))},
        {QStringLiteral("SenYilHak"), SqlValue::money(Money::fromUnits(p.SenYilHak * Money::Scale))},
    };
}

Unpacked newRecordValues(const Unpacked &shown)
{
    Unpacked u = shown;
    u.lastEntryStep = 15;
    u.lastExitStep = 15;
    u.options = (shown.options & HourRounding) | LastRounding | FirstRoundingIn | FirstRoundingOut | StayCheck
        | FirstRestDayAfterHiring;
    u.restDayRule = NormalHours;
    u.restDayHours = 45;
    u.sskAlways = false;
    u.sskMonthDays = true;
    u.sskDays = 30;
    u.visitAOn = false;
    u.visitA = 2;
    u.visitBOn = false;
    u.visitB = 10;
    // Leave tables carry over; empty ones show the defaults.
    u.lawLeave = decodeEntitlement(encodeEntitlement(shown.lawLeave), lawDefaults());
    u.unionLeave = decodeEntitlement(encodeEntitlement(shown.unionLeave), unionDefaults());
    return u;
}

QVariantMap newRecordDefaults()
{
    QVariantMap row = {
        {QStringLiteral("Giris0"), 5},
        {QStringLiteral("Giris15"), 20},
        {QStringLiteral("Giris30"), 35},
        {QStringLiteral("Giris45"), 50},
        {QStringLiteral("Cikis15"), 10},
        {QStringLiteral("Cikis30"), 25},
        {QStringLiteral("Cikis45"), 40},
        {QStringLiteral("Cikis60"), 55},
        {QStringLiteral("IcerdeMin"), QStringLiteral("1899-12-30 00:03:00")},
        {QStringLiteral("IcerdeMax"), QStringLiteral("1899-12-30 14:00:00")},
        {QStringLiteral("BirGunSaat"), QStringLiteral("07:30:00")},
        {QStringLiteral("PrimUcr"), 0},
        {QStringLiteral("IzinUcret"), 0},
        {QStringLiteral("PrmUcrSec"), 1},
        {QStringLiteral("IznUcrSec"), 1},
        {QStringLiteral("PrimUcrOran"), 0.0},
        {QStringLiteral("IzinUcrOran"), 0.0},
    };
    for (int c = 1; c <= 4; ++c) {
        row.insert(QStringLiteral("Fazla%1Ucret").arg(c), 0);
        row.insert(QStringLiteral("Fz%1UcrSec").arg(c), 1);
        row.insert(QStringLiteral("Fz%1UcrOran").arg(c), 0.0);
    }
    return row;
}

} // namespace SettingsPacking
