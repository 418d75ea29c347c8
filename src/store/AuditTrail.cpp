#include "store/AuditTrail.h"

#include "common/Clock.h"
#include "store/Database.h"
#include "store/ServerSql.h"
#include "store/ServerStore.h"
#include "store/SqlValue.h"
#include "common/VeskError.h"

#include <QSqlError>
#include <QSqlDriver>
#include <QSqlQuery>

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSysInfo>

namespace {

QMutex g_userLock;
QString g_logInUser;

QString json(const QVariantMap &values)
{
    if (values.isEmpty())
        return {};
    QJsonObject object;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        object.insert(it.key(), it.value().isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue::fromVariant(it.value()));
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Numbers that only look different (8 and 8.0) are the same value.
bool same(const QVariant &a, const QVariant &b)
{
    if (a.isNull() != b.isNull())
        return false;
    const bool numbers = a.canConvert<double>() && b.canConvert<double>() && a.typeId() != QMetaType::QString
        && b.typeId() != QMetaType::QString;
    return numbers ? a.toDouble() == b.toDouble() : a.toString() == b.toString();
}

} // namespace

namespace AuditTrail {

QString tableName()
{
    return QStringLiteral("DegGecmis");
}

const TableSchema &schema()
{
    static const TableSchema t{
        QStringLiteral("DegGecmis"),
        Location::Root,
        {{QStringLiteral("No"), FieldType::AutoInc},
         {QStringLiteral("Zaman"), FieldType::DateTime},
         {QStringLiteral("Kullanici"), FieldType::String, 40},
         {QStringLiteral("Istasyon"), FieldType::String, 60},
         {QStringLiteral("Tablo"), FieldType::String, 40},
         {QStringLiteral("Kayit"), FieldType::String, 120},
         {QStringLiteral("PerKayitNo"), FieldType::Integer},
         {QStringLiteral("Gun"), FieldType::Date},
         {QStringLiteral("Islem"), FieldType::String, 10},
         {QStringLiteral("Eski"), FieldType::Memo},
         {QStringLiteral("Yeni"), FieldType::Memo},
         {QStringLiteral("Komut"), FieldType::String, 60}},
        {},
        {QStringLiteral("No")},
        {{QStringLiteral("IND_PERGUN"), {QStringLiteral("PerKayitNo"), QStringLiteral("Gun")}, false, false},
         {QStringLiteral("IND_ZAMAN"), {QStringLiteral("Zaman")}, false, false}}};
    return t;
}

void ensureGuards(Database &db)
{
    const QString table = quoteIdentifier(tableName());
    if (ServerStore::isServer(db)) {
        db.exec(QStringLiteral("CREATE OR REPLACE FUNCTION %1.degismez_silinmez() RETURNS trigger LANGUAGE plpgsql "
                               "AS $$BEGIN RAISE EXCEPTION 'Değişiklik geçmişi değiştirilemez ve silinemez.'; END$$")
                    .arg(Database::RootSchema));
        db.exec(QStringLiteral("CREATE OR REPLACE TRIGGER %1 BEFORE UPDATE OR DELETE ON %2 FOR EACH ROW "
                               "EXECUTE FUNCTION %3.degismez_silinmez()")
                    .arg(quoteIdentifier(tableName() + QStringLiteral("_degismez")),
                         Database::qualified(Location::Root, tableName()), Database::RootSchema));
        return;
    }
    for (const auto &[suffix, event] : {std::pair{"degismez", "UPDATE"}, std::pair{"silinmez", "DELETE"}}) {
        db.exec(QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1.%2 BEFORE %3 ON %4 BEGIN "
                               "SELECT RAISE(ABORT, 'Değişiklik geçmişi değiştirilemez ve silinemez.'); END")
                    .arg(Database::RootSchema, quoteIdentifier(tableName() + QLatin1Char('_') + QLatin1String(suffix)),
                         QLatin1String(event), table));
    }
}

void record(Database &db, const AuditChange &change)
{
    record(db.connection(), change);
}

QString keyText(const QVariantMap &key)
{
    QStringList parts;
    for (auto it = key.cbegin(); it != key.cend(); ++it)
        parts.append(it.key() + QLatin1Char('=') + it.value().toString());
    return parts.join(QLatin1Char(' '));
}

std::optional<Values> values(const AuditChange &change)
{
    QVariantMap before = change.before;
    QVariantMap after = change.after;
    if (change.action == AuditChange::Action::Change) {
        for (auto it = change.before.cbegin(); it != change.before.cend(); ++it) {
            if (change.after.contains(it.key()) && same(it.value(), change.after.value(it.key()))) {
                before.remove(it.key());
                after.remove(it.key());
            }
        }
        if (before.isEmpty() && after.isEmpty())
            return std::nullopt;
    }
    return Values{json(before), json(after)};
}

QString insertSql()
{
    return QStringLiteral("INSERT INTO %1 (\"Zaman\", \"Kullanici\", \"Istasyon\", \"Tablo\", \"Kayit\", "
                          "\"PerKayitNo\", \"Gun\", \"Islem\", \"Eski\", \"Yeni\", \"Komut\") "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .arg(Database::qualified(Location::Root, tableName()));
}

void record(QSqlDatabase connection, const AuditChange &change)
{
    const std::optional<Values> texts = values(change);
    if (!texts)
        return;
    QSqlQuery query(connection);
    const QString sql = insertSql();
    query.prepare(ServerStore::isServer(connection.driver()) ? ServerSql::translate(sql) : sql);
    for (const QVariant &value :
         {SqlValue::dateTime(Clock::system().now()), SqlValue::text(user(), 40), SqlValue::text(workstation(), 60),
          SqlValue::text(change.table, 40), SqlValue::text(change.row, 120), QVariant(change.person),
          change.day.isValid() ? SqlValue::date(change.day) : QVariant(), QVariant(actionText(change.action)),
          QVariant(texts->before), QVariant(texts->after), SqlValue::text(change.command, 60)})
        query.addBindValue(value);
    if (!query.exec())
        throw VeskError(QStringLiteral("Değişiklik geçmişine yazılamadı: %1").arg(query.lastError().text()));
}

void setLogInUser(const QString &user)
{
    const QMutexLocker locker(&g_userLock);
    g_logInUser = user;
}

QString user()
{
    {
        const QMutexLocker locker(&g_userLock);
        if (!g_logInUser.isEmpty())
            return g_logInUser;
    }
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME");
    return name.isEmpty() ? QStringLiteral("?") : name;
}

QString workstation()
{
    const QString host = QSysInfo::machineHostName();
    return host.isEmpty() ? QStringLiteral("?") : host;
}

QString actionText(AuditChange::Action action)
{
    switch (action) {
    case AuditChange::Action::Add:
        return QStringLiteral("Ekle");
    case AuditChange::Action::Change:
        return QStringLiteral("Değiştir");
    case AuditChange::Action::Delete:
        return QStringLiteral("Sil");
    }
    return {};
}

} // namespace AuditTrail
