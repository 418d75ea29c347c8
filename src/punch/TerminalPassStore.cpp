#include "punch/TerminalPassStore.h"

#include "common/Clock.h"
#include "definitions/PersonCard.h"
#include "store/Database.h"
#include "store/SqlValue.h"

namespace {
QString persons()
{
    return Database::qualified(Location::Data, QStringLiteral("Personel"));
}
QString leaveTypes()
{
    return Database::qualified(Location::Data, QStringLiteral("Izin"));
}
} // namespace

TerminalPassStore::TerminalPassStore(Database &db, const PeriodTableNames &names)
    : m_db(db)
    , m_names(names)
{
}

std::optional<TerminalPassStore::Holder> TerminalPassStore::cardHolder(quint64 card)
{
    if (card == 0)
        return std::nullopt;
    QSqlQuery p = m_db.exec(QStringLiteral("SELECT \"KAYITNO\", coalesce(\"ISIM\", ''), coalesce(\"SOYAD\", '') FROM ")
                                + persons() + QStringLiteral(" WHERE \"ID\" = ? ORDER BY \"KAYITNO\" LIMIT 1"),
                            {double(card)});
    if (p.next())
        return Holder{p.value(0).toLongLong(), p.value(1).toString() + QLatin1Char(' ') + p.value(2).toString(), false};
    QSqlQuery l = m_db.exec(QStringLiteral("SELECT \"No\", coalesce(\"Ad\", '') FROM ") + leaveTypes()
                                + QStringLiteral(" WHERE \"IDD\" = ? LIMIT 1"),
                            {double(card)});
    if (l.next())
        return Holder{l.value(0).toLongLong(), l.value(1).toString(), true};
    return std::nullopt;
}

void TerminalPassStore::moveCardToPerson(qint64 recordKey, quint64 card, std::optional<qint64> previousHolder)
{
    Transaction t(m_db);
    if (previousHolder && *previousHolder != recordKey)
        m_db.exec(QStringLiteral("UPDATE ") + persons() + QStringLiteral(" SET ") + PersonCard::assignments()
                      + QStringLiteral(" WHERE \"KAYITNO\" = ?"),
                  PersonCard::values(0) << *previousHolder);
    m_db.exec(QStringLiteral("UPDATE ") + persons() + QStringLiteral(" SET ") + PersonCard::assignments()
                  + QStringLiteral(" WHERE \"KAYITNO\" = ?"),
              PersonCard::values(card) << recordKey);
    t.commit();
}

void TerminalPassStore::setLeaveCard(int leaveType, quint64 card)
{
    m_db.exec(QStringLiteral("UPDATE ") + leaveTypes() + QStringLiteral(" SET \"IDD\" = ? WHERE \"No\" = ?"),
              {double(card), leaveType});
}

void TerminalPassStore::setPassword(qint64 recordKey, const QString &password)
{
    m_db.exec(QStringLiteral("UPDATE ") + persons() + QStringLiteral(" SET \"SIFRE\" = ? WHERE \"KAYITNO\" = ?"),
              {SqlValue::text(password, 5), recordKey});
}

void TerminalPassStore::setTemplate(qint64 recordKey, int finger, const QString &text)
{
    m_db.exec(QStringLiteral("UPDATE ") + persons()
                  + QStringLiteral(" SET \"PARMAKID%1\" = ?, \"P%1VAR\" = ? WHERE \"KAYITNO\" = ?").arg(finger),
              {text.isEmpty() ? QVariant() : QVariant(text), text.isEmpty() ? 0 : 1, recordKey});
}

void TerminalPassStore::setTemplateAndPassword(qint64 recordKey, int finger, const QString &text,
                                               const QString &password)
{
    Transaction t(m_db);
    setTemplate(recordKey, finger, text);
    setPassword(recordKey, password);
    t.commit();
}

int TerminalPassStore::storeUsers(const QList<TerminalUserData> &users, const Clock &clock)
{
    Transaction t(m_db);
    int written = 0;
    for (const TerminalUserData &u : users) {
        const QVariant key = personKey(u.enrolment, clock);
        QString sets;
        QVariantList values;
        for (int n = 1; n <= 10; ++n) {
            const QString &text = u.fingers[n - 1];
            sets += QStringLiteral("\"PARMAKID%1\" = ?, \"P%1VAR\" = ?, ").arg(n);
            values << (text.isEmpty() ? QVariant() : QVariant(text)) << (text.isEmpty() ? 0 : 1);
        }
        sets += PersonCard::assignments() + QStringLiteral(", \"SIFRE\" = ?, \"KISAAD\" = ?");
        values << PersonCard::values(u.card) << SqlValue::text(u.password, 5) << SqlValue::text(u.name, 20) << key;
        m_db.exec(QStringLiteral("UPDATE ") + persons() + QStringLiteral(" SET ") + sets
                      + QStringLiteral(" WHERE \"KAYITNO\" = ?"),
                  values);
        ++written;
    }
    t.commit();
    return written;
}

int TerminalPassStore::storeFaceUsers(const QList<TerminalUserData> &users, const Clock &clock)
{
    Transaction t(m_db);
    int written = 0;
    for (const TerminalUserData &u : users) {
        const QVariant key = personKey(u.enrolment, clock);
        m_db.exec(QStringLiteral("UPDATE ") + persons()
                      + QStringLiteral(" SET ") + PersonCard::assignments()
                      + QStringLiteral(", \"KISAAD\" = ?, \"FaceVar\" = ? WHERE \"KAYITNO\" = ?"),
                  PersonCard::values(u.card) << SqlValue::text(u.name, 20) << (u.face ? 1 : 0) << key);
        ++written;
    }
    t.commit();
    return written;
}

QVariant TerminalPassStore::personKey(qint64 enrolment, const Clock &clock)
{
    const QVariant key = m_db.scalar(QStringLiteral("SELECT \"KAYITNO\" FROM ") + persons()
                                         + QStringLiteral(" WHERE \"NO\" = ? ORDER BY \"KAYITNO\" LIMIT 1"),
                                     {double(enrolment)});
    if (key.isValid() && !key.isNull())
        return key;
    m_db.exec(QStringLiteral("INSERT INTO ") + persons()
                  + QStringLiteral(" (\"NO\", \"AKTIF\", \"BASLANGIC\", \"DEPARTMAN\", \"ALTDEPARTMAN\", "
                                   "\"MESAI1\", \"MESAI2\", \"MESAI3\", \"MESAI4\", \"AYAR\", \"CALISMA\", "
                                   "\"UYRUK\") VALUES (?, 1, ?, 0, 0, 0, 0, 0, 0, 0, 0, 'T.C.')"),
              {double(enrolment), clock.today().toDateTime().date().toString(Qt::ISODate)});
    return m_db.scalar(QStringLiteral("SELECT last_insert_rowid()"));
}

void TerminalPassStore::deletePerson(qint64 recordKey)
{
    Transaction t(m_db);
    m_db.exec(QStringLiteral("DELETE FROM ") + Database::qualified(Location::Data, m_names.movements())
                  + QStringLiteral(" WHERE \"KAYITNO\" = ?"),
              {recordKey});
    m_db.exec(QStringLiteral("DELETE FROM ") + Database::qualified(Location::Data, m_names.leaveRecords())
                  + QStringLiteral(" WHERE \"KAYITNO\" = ?"),
              {recordKey});
    m_db.exec(QStringLiteral("DELETE FROM ") + persons() + QStringLiteral(" WHERE \"KAYITNO\" = ?"), {recordKey});
    t.commit();
}

QList<qint64> TerminalPassStore::leaveCardUsers()
{
    QSqlQuery q = m_db.exec(QStringLiteral("SELECT \"CihazKartNo\" FROM ") + leaveTypes()
                            + QStringLiteral(" WHERE \"CihazKartNo\" > 0"));
    QList<qint64> out;
    while (q.next())
        out.append(qint64(q.value(0).toDouble()));
    return out;
}
