#include "reports/forms/TFrYillikRep.h"

#include "common/TurkishLocale.h"
#include "common/VeskError.h"
#include "definitions/SettingsPacking.h"
#include "reports/ReportContext.h"
#include "reports/ReportRequest.h"
#include "reports/engine/ReportRow.h"
#include "reports/forms/ReportRange.h"
#include "reports/forms/SavedBalanceReport.h"
#include "reports/forms/SavedMonthSums.h"
#include "store/Database.h"
#include "store/SqlValue.h"

#include <QSqlQuery>

namespace {
// Month and day of `hired` in `year`; 29 February is 1 March in a common year.
QDate inYear(int year, const QDate &hired)
{
    const QDate d(year, hired.month(), hired.day());
    return d.isValid() ? d : QDate(year, 3, 1);
}

struct Entitlements
{
    SettingsPacking::EntitlementTable law;
    SettingsPacking::EntitlementTable union_;
};

QHash<int, Entitlements> loadEntitlements(Database &db)
{
    QHash<int, Entitlements> out;
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"No\", \"NormYilHak\", \"SenYilHak\" FROM %1")
                              .arg(Database::qualified(Location::Data, QStringLiteral("Ayarlar"))));
    while (q.next()) {
        const SettingsPacking::Packed packed = SettingsPacking::fromRow(
            {{QStringLiteral("NormYilHak"), q.value(1)}, {QStringLiteral("SenYilHak"), q.value(2)}});
        out.insert(q.value(0).toInt(),
                   Entitlements{SettingsPacking::decodeEntitlement(packed.NormYilHak, SettingsPacking::lawDefaults()),
                                SettingsPacking::decodeEntitlement(packed.SenYilHak, SettingsPacking::unionDefaults())});
    }
    return out;
}
} // namespace

QDate TFrYillikRep::anniversary(const QDate &hired, const QDate &day)
{
    QDate a = inYear(day.year(), hired);
    if (a > day)
        a = inYear(a.year() - 1, a);
    return a;
}

GeneratedReport TFrYillikRep::generate(ReportContext &context, const ReportRequest &request)
{
    const QDate day = ReportRange::firstDay(request);
    context.fromText = context.toText = TurkishLocale::formatDate(day);

    QList<int> annualTypes;
    {
        QSqlQuery q = context.db.exec(QStringLiteral("SELECT \"No\" FROM %1 WHERE \"Tip\" = 5 ORDER BY \"No\"")
                                          .arg(Database::qualified(Location::Data, QStringLiteral("Izin"))));
        while (q.next())
            annualTypes << q.value(0).toInt();
    }
    if (annualTypes.isEmpty())
        throw VeskError(QStringLiteral("Yıllık izin tanımı yapılmamış."));
    // Annual-leave days of a row: whole leave days of an annual type.
    QStringList marks;
    QVariantList bindings;
    for (int type : annualTypes) {
        marks << QStringLiteral("?");
        bindings << type;
    }
    const QString in = marks.join(QLatin1Char(','));
    const QString annualDays = QStringLiteral("CASE WHEN pu.\"IzinGun\" > 0 AND (pu.\"GirisIzinTip\" IN (%1) OR "
                                            "pu.\"CikisIzinTip\" IN (%1)) THEN pu.\"IzinGun\" ELSE 0 END")
                                 .arg(in);
    const QVariantList once = bindings;
    bindings += once;

    const QHash<int, Entitlements> entitlements = loadEntitlements(context.db);
    // Every anniversary lies within the year before the report day: the
    // saved months are read once for all persons, each person then counts
    // the days from their own anniversary on, from the months their range
    // takes (the one before the anniversary's month on).
    const SavedMonthSums::Days usedDays =
        SavedMonthSums::readDays(context.db, day.addYears(-1).addDays(-1), day, {annualDays}, bindings);

    SavedBalanceReport::Layout layout;
    layout.kind = 17;
    layout.extraHeading = QStringLiteral("Sendika");
    layout.headings = {QStringLiteral("Hakedilen izin"), QStringLiteral("Kullanılan İzin"), QStringLiteral("Kalan")};
    layout.format = [](qint64 v) { return QString::number(v); };
    return SavedBalanceReport::generate(context, layout, request.filter, true, [&](const ReportRow &person) {
        const bool unionMember = person.integer(QStringLiteral("Sendika")) == 1;
        const Entitlements e = entitlements.value(int(person.integer(QStringLiteral("AYAR"))),
                                                  Entitlements{SettingsPacking::lawDefaults(), SettingsPacking::unionDefaults()});
        const QDate hired = SqlValue::toDate(person.value(QStringLiteral("BASLANGIC")));
        SavedBalanceReport::Figures f;
        f.extra = unionMember ? QStringLiteral("Var") : QStringLiteral("Yok");
        qint64 earned = 0;
        qint64 used = 0;
        if (hired.isValid()) {
            const qint64 years = hired.daysTo(day) / 365;
            for (const SettingsPacking::Entitlement &t : unionMember ? e.union_ : e.law)
                if (t.years <= years)
                    earned = t.days;
            const QDate from = anniversary(hired, day);
            const int firstMonth = SavedMonthSums::yearMonth(from.addMonths(-1));
            for (const SavedMonthSums::Day &d : usedDays.value(qint64(person.real(QStringLiteral("NO")))))
                if (d.day >= from && d.yearMonth >= firstMonth)
                    used += d.values.at(0);
        }
        f.values = {earned, used, earned - used};
        return f;
    });
}
