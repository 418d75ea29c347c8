#include "punch/PassDecider.h"

#include "common/VeskError.h"
#include "store/Database.h"
#include "store/SqlValue.h"

#include <QSqlError>

#include <cmath>

namespace {
void run(QSqlQuery &q)
{
    if (!q.exec())
        throw VeskError(q.lastError().databaseText().isEmpty() ? q.lastError().text() : q.lastError().databaseText());
}

const QString kPersonColumns =
    QStringLiteral("SELECT \"NO\", \"KAYITNO\", \"Sendika\", \"KISAAD\", \"KalanKredi\", \"YetkiTuru\" FROM ");
} // namespace

PassDecider::PassDecider(Database &db, const PeriodTableNames &names)
    : m_db(db)
{
    const QString persons = Database::qualified(Location::Data, QStringLiteral("Personel"));
    m_personByCard = db.prepare(kPersonColumns + persons + QStringLiteral(" WHERE \"ID\" = ? ORDER BY \"KAYITNO\" LIMIT 1"));
    m_personByNo = db.prepare(kPersonColumns + persons + QStringLiteral(" WHERE \"NO\" = ? ORDER BY \"KAYITNO\" LIMIT 1"));
    m_entitlements = db.prepare(
        QStringLiteral("SELECT k.\"Limit\", y.\"NO\" IS NOT NULL, y.\"BASTAR\", y.\"BITTAR\", y.\"BAS\", y.\"BIT\" FROM %1 k "
                       "LEFT JOIN %2 y ON y.\"YEMEKHANE\" = ? AND y.\"NO\" = k.\"Yemek\" "
                       "WHERE k.\"KAYITNO\" = ? AND k.\"Tur\" = 1 ORDER BY k.\"Tur\", k.\"Yemek\", k.\"Tarih\"")
            .arg(Database::qualified(Location::Data, QStringLiteral("Kredi")),
                 Database::qualified(Location::Data, QStringLiteral("Yemek"))));
    m_windowCount = db.prepare(QStringLiteral("SELECT count(*) FROM %1 WHERE \"KAYITNO\" = ? AND \"DURUM\" = 0 AND "
                                              "\"ZAMAN\" >= ? AND \"ZAMAN\" <= ?")
                                   .arg(Database::qualified(Location::Data, names.cafeteriaPasses())));
    m_mealAtMinute = db.prepare(QStringLiteral("SELECT count(*) FROM %1 WHERE \"KAYITNO\" = ? AND \"ZAMAN\" = ?")
                                    .arg(Database::qualified(Location::Data, names.cafeteriaPasses())));
    m_takeCredit = db.prepare(QStringLiteral("UPDATE %1 SET \"KalanKredi\" = \"KalanKredi\" - 1 WHERE \"KAYITNO\" = ? AND "
                                             "\"KalanKredi\" > 0")
                                  .arg(persons));
    m_creditLeft = db.prepare(QStringLiteral("SELECT \"KalanKredi\" FROM %1 WHERE \"KAYITNO\" = ?").arg(persons));
}

PassDecision PassDecider::decide(const PassEvent &event)
{
    PassDecision d;
    d.event = event;
    QSqlQuery *lookup = nullptr;
    if (event.isCardPass()) {
        bool ok = false;
        const qint64 card = event.cardText.trimmed().toLongLong(&ok);
        m_personByCard.bindValue(0, ok ? double(card) : -1.0);
        lookup = &m_personByCard;
    } else {
        m_personByNo.bindValue(0, double(event.enrolment));
        lookup = &m_personByNo;
    }
    run(*lookup);
    if (!lookup->next()) {
        d.status = event.isCardPass() ? PassStatus::UnknownCard : PassStatus::UnknownPerson;
        return d;
    }
    d.person = SqlValue::toWholeNumber(lookup->value(0));
    d.recordKey = SqlValue::toWholeNumber(lookup->value(1));
    d.unionFlag = SqlValue::toInt(lookup->value(2));
    const QString shortName = SqlValue::toText(lookup->value(3));
    const int kalanKredi = SqlValue::toInt(lookup->value(4));
    const int yetkiTuru = SqlValue::toInt(lookup->value(5));
    lookup->finish();

    switch (event.purpose) {
    case 1:
        d.name = shortName;
        decideMeal(d, yetkiTuru, kalanKredi);
        break;
    case 2:
        d.status = PassStatus::ApprovedAttendance;
        break;
    default:
        d.status = PassStatus::NoDecision;
        break;
    }
    return d;
}

void PassDecider::decideMeal(PassDecision &d, int yetkiTuru, int kalanKredi)
{
    const Moment time = d.event.eventTime;
    const Moment day = time.startOfDay();
    m_entitlements.bindValue(0, d.event.device);
    m_entitlements.bindValue(1, d.recordKey);
    run(m_entitlements);
    bool anyMeal = false;
    bool anyDate = false;
    bool anyTime = false;
    bool fitted = false;
    int limit = 0;
    Moment windowStart;
    Moment windowEnd;
    while (m_entitlements.next()) {
        if (!m_entitlements.value(1).toBool())
            continue;
        anyMeal = true;
        // A blank first day is no bound; a blank last day is a day long past.
        const Moment first = SqlValue::toMoment(m_entitlements.value(2));
        const Moment last = SqlValue::toMoment(m_entitlements.value(3));
        const bool dateFits = first <= day && day <= last;
        const Moment start = day.addSeconds(SqlValue::toSecondsOfDay(m_entitlements.value(4)));
        const Moment end = day.addSeconds(SqlValue::toSecondsOfDay(m_entitlements.value(5)));
        const bool timeFits = start <= time && time <= end;
        anyDate = anyDate || dateFits;
        anyTime = anyTime || timeFits;
        if (dateFits && timeFits) {
            fitted = true;
            limit = SqlValue::toInt(m_entitlements.value(0));
            windowStart = start;
            windowEnd = end;
            break;
        }
    }
    m_entitlements.finish();

    if (!anyMeal) {
        d.status = PassStatus::NoMealHere;
        return;
    }
    if (!fitted) {
        d.status = anyTime ? PassStatus::DateNotSuitable
            : anyDate      ? PassStatus::TimeNotSuitable
                           : PassStatus::DateAndTimeNotSuitable;
        return;
    }
    if (mealStoredThisMinute(d)) {
        d.status = PassStatus::AlreadyPassed;
        return;
    }
    if (yetkiTuru != 0) {
        d.limit = limit;
        m_windowCount.bindValue(0, double(d.recordKey));
        m_windowCount.bindValue(1, SqlValue::dateTime(windowStart));
        m_windowCount.bindValue(2, SqlValue::dateTime(windowEnd));
        run(m_windowCount);
        d.count = m_windowCount.next() ? m_windowCount.value(0).toInt() : 0;
        m_windowCount.finish();
        d.status = d.count < d.limit ? PassStatus::ApprovedLimit : PassStatus::LimitReached;
        return;
    }
    if (kalanKredi <= 0) {
        d.status = PassStatus::NoCredit;
        return;
    }
    m_takeCredit.bindValue(0, d.recordKey);
    run(m_takeCredit);
    if (m_takeCredit.numRowsAffected() != 1) {
        d.status = PassStatus::NoCredit; // spent meanwhile, by another workstation
        return;
    }
    m_creditLeft.bindValue(0, d.recordKey);
    run(m_creditLeft);
    d.remainingCredit = m_creditLeft.next() ? SqlValue::toInt(m_creditLeft.value(0)) : 0;
    m_creditLeft.finish();
    d.status = PassStatus::ApprovedCredit;
}

bool PassDecider::mealStoredThisMinute(const PassDecision &d)
{
    m_mealAtMinute.bindValue(0, double(d.recordKey));
    m_mealAtMinute.bindValue(1, SqlValue::dateTime(d.event.eventTime.withoutSeconds()));
    run(m_mealAtMinute);
    const bool stored = m_mealAtMinute.next() && m_mealAtMinute.value(0).toInt() > 0;
    m_mealAtMinute.finish();
    return stored;
}
