#include "punch/CafeteriaStore.h"

#include "common/VeskError.h"
#include "store/Database.h"
#include "store/SqlValue.h"

namespace {
QString meals()
{
    return Database::qualified(Location::Data, QStringLiteral("Yemek"));
}
QString entitlementsTable()
{
    return Database::qualified(Location::Data, QStringLiteral("Kredi"));
}
MealWindow mealOf(const QSqlQuery &q)
{
    MealWindow m;
    m.cafeteria = q.value(0).toLongLong();
    m.no = q.value(1).toInt();
    m.name = SqlValue::toText(q.value(2));
    m.first = SqlValue::toDate(q.value(3));
    m.last = SqlValue::toDate(q.value(4));
    m.startSeconds = SqlValue::toSecondsOfDay(q.value(5));
    m.endSeconds = SqlValue::toSecondsOfDay(q.value(6));
    return m;
}
} // namespace

CafeteriaStore::CafeteriaStore(Database &db, const PeriodTableNames &names)
    : m_db(db)
    , m_names(names)
{
}

QList<DeviceRow> CafeteriaStore::cafeterias()
{
    QList<DeviceRow> rows = loadDeviceRows(m_db, DeviceSelection::All);
    rows.removeIf([](const DeviceRow &d) { return d.onlinePurpose() != 1; });
    return rows;
}

QList<MealWindow> CafeteriaStore::meals(std::optional<qint64> cafeteria)
{
    QString sql = QStringLiteral("SELECT \"YEMEKHANE\", \"NO\", \"AD\", \"BASTAR\", \"BITTAR\", \"BAS\", \"BIT\" FROM ") + ::meals();
    QVariantList bindings;
    if (cafeteria) {
        sql += QStringLiteral(" WHERE \"YEMEKHANE\" = ?");
        bindings.append(*cafeteria);
    }
    QSqlQuery q = m_db.exec(sql + QStringLiteral(" ORDER BY \"YEMEKHANE\", \"NO\""), bindings);
    QList<MealWindow> out;
    while (q.next())
        out.append(mealOf(q));
    return out;
}

void CafeteriaStore::saveMeal(const MealWindow &meal, std::optional<int> replacing)
{
    if (const QString why = meal.refusal(); !why.isEmpty())
        throw VeskError(why);
    Transaction t(m_db);
    for (const MealWindow &other : meals(meal.cafeteria)) {
        if (replacing && other.no == *replacing)
            continue;
        if (other.no == meal.no)
            throw VeskError(QStringLiteral("Bu yemekhanede %1 numaralı yemek zaten var: %2.").arg(meal.no).arg(other.describe()));
        if (meal.overlaps(other))
            throw VeskError(QStringLiteral("Yemek saatleri çakışıyor: %1 ile %2 aynı günlerde aynı saatlere düşüyor. "
                                           "Bir geçiş yalnız bir yemeğe sayılabilsin diye saatleri ayırın.")
                                .arg(meal.describe(), other.describe()));
    }
    if (replacing)
        deleteMeal(meal.cafeteria, *replacing);
    m_db.exec(QStringLiteral("INSERT INTO ") + ::meals()
                  + QStringLiteral(" (\"YEMEKHANE\", \"NO\", \"AD\", \"BASTAR\", \"BITTAR\", \"BAS\", \"BIT\", \"Sec\") "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, 0)"),
              {meal.cafeteria, meal.no, SqlValue::text(meal.name.trimmed(), 20), SqlValue::date(meal.first),
               SqlValue::date(meal.last), SqlValue::time(meal.startSeconds), SqlValue::time(meal.endSeconds)});
    t.commit();
}

void CafeteriaStore::deleteMeal(qint64 cafeteria, int no)
{
    m_db.exec(QStringLiteral("DELETE FROM ") + ::meals() + QStringLiteral(" WHERE \"YEMEKHANE\" = ? AND \"NO\" = ?"),
              {cafeteria, no});
}

QList<CafeteriaStore::Person> CafeteriaStore::persons()
{
    QSqlQuery q = m_db.exec(QStringLiteral("SELECT \"KAYITNO\", \"NO\", coalesce(\"ISIM\", ''), coalesce(\"SOYAD\", ''), "
                                           "coalesce(\"YetkiTuru\", 0), coalesce(\"KalanKredi\", 0) FROM %1 ORDER BY \"NO\"")
                                .arg(Database::qualified(Location::Data, m_names.persons())));
    QList<Person> out;
    while (q.next()) {
        Person p;
        p.recordKey = q.value(0).toLongLong();
        p.no = qint64(q.value(1).toDouble());
        p.name = QString(q.value(2).toString() + QLatin1Char(' ') + q.value(3).toString()).trimmed();
        p.limitMode = q.value(4).toInt() != 0;
        p.credit = q.value(5).toInt();
        out.append(p);
    }
    return out;
}

void CafeteriaStore::setLimitMode(qint64 recordKey, bool limitMode)
{
    m_db.exec(QStringLiteral("UPDATE %1 SET \"YetkiTuru\" = ? WHERE \"KAYITNO\" = ?")
                  .arg(Database::qualified(Location::Data, m_names.persons())),
              {limitMode ? 1 : 0, recordKey});
}

QList<CafeteriaStore::Entitlement> CafeteriaStore::entitlements(qint64 recordKey)
{
    QSqlQuery q = m_db.exec(QStringLiteral("SELECT \"Yemek\", coalesce(max(\"Limit\"), 0) FROM ") + entitlementsTable()
                                + QStringLiteral(" WHERE \"KAYITNO\" = ? AND \"Tur\" = 1 GROUP BY \"Yemek\" ORDER BY \"Yemek\""),
                            {recordKey});
    QList<Entitlement> out;
    while (q.next())
        out.append({q.value(0).toInt(), q.value(1).toInt()});
    return out;
}

void CafeteriaStore::setEntitlement(qint64 recordKey, int meal, int limit)
{
    if (limit < 0 || limit > MaxCredit)
        throw VeskError(QStringLiteral("Limit 0 ile %1 arasında olmalı.").arg(MaxCredit));
    Transaction t(m_db);
    removeEntitlement(recordKey, meal);
    m_db.exec(QStringLiteral("INSERT INTO ") + entitlementsTable()
                  + QStringLiteral(" (\"KAYITNO\", \"Tur\", \"Yemek\", \"Tarih\", \"Limit\", \"Kredi\") VALUES (?, 1, ?, ?, ?, 0)"),
              {recordKey, meal, SqlValue::date(QDate::currentDate()), limit});
    t.commit();
}

void CafeteriaStore::removeEntitlement(qint64 recordKey, int meal)
{
    m_db.exec(QStringLiteral("DELETE FROM ") + entitlementsTable()
                  + QStringLiteral(" WHERE \"KAYITNO\" = ? AND \"Tur\" = 1 AND \"Yemek\" = ?"),
              {recordKey, meal});
}

int CafeteriaStore::loadCredits(const QList<qint64> &recordKeys, CreditLoad load, int amount)
{
    if (load == CreditLoad::Add && (amount < 1 || amount > MaxCredit))
        throw VeskError(QStringLiteral("Eklenecek kredi 1 ile %1 arasında olmalı.").arg(MaxCredit));
    if (load == CreditLoad::Set && (amount < 0 || amount > MaxCredit))
        throw VeskError(QStringLiteral("Kredi 0 ile %1 arasında olmalı.").arg(MaxCredit));
    const QString persons = Database::qualified(Location::Data, m_names.persons());
    // The bound on the row keeps a credit from passing what the field holds.
    QSqlQuery q = m_db.prepare(
        load == CreditLoad::Add
            ? QStringLiteral("UPDATE %1 SET \"KalanKredi\" = coalesce(\"KalanKredi\", 0) + ? WHERE \"KAYITNO\" = ? AND "
                             "coalesce(\"KalanKredi\", 0) + ? <= %2")
                  .arg(persons)
                  .arg(MaxCredit)
            : QStringLiteral("UPDATE %1 SET \"KalanKredi\" = ? WHERE \"KAYITNO\" = ?").arg(persons));
    Transaction t(m_db);
    int written = 0;
    QList<qint64> tooMuch;
    for (qint64 key : recordKeys) {
        q.bindValue(0, amount);
        q.bindValue(1, key);
        if (load == CreditLoad::Add)
            q.bindValue(2, amount);
        Database::execPrepared(q);
        if (q.numRowsAffected() == 1)
            ++written;
        else if (load == CreditLoad::Add
                 && m_db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE \"KAYITNO\" = ?").arg(persons), {key}).toInt() > 0)
            tooMuch.append(key);
    }
    if (!tooMuch.isEmpty())
        throw VeskError(QStringLiteral("%1 kişinin kredisi %2 eklenince %3 sınırını aşıyor; hiçbir krediye dokunulmadı.")
                            .arg(tooMuch.size())
                            .arg(amount)
                            .arg(MaxCredit));
    t.commit();
    return written;
}

QList<CafeteriaStore::MealPass> CafeteriaStore::mealPasses(qint64 recordKey, int year)
{
    const QString table = QStringLiteral("YMK%1").arg(year, 4, 10, QLatin1Char('0'));
    QList<MealPass> out;
    if (!m_db.tableExists(Location::Data, table))
        return out;
    QSqlQuery q = m_db.exec(QStringLiteral("SELECT \"ZAMAN\", \"YEMEKHANE\", \"DURUM\" FROM %1 WHERE \"KAYITNO\" = ? "
                                           "ORDER BY \"ZAMAN\"")
                                .arg(Database::qualified(Location::Data, table)),
                            {double(recordKey)});
    while (q.next())
        out.append({SqlValue::toMoment(q.value(0)).toDateTime(), q.value(1).toLongLong(), q.value(2).toInt()});
    return out;
}
