/*
 * Tells whether a server address can hold the site's tables, reading only. run parses the address
 * and opens a throwaway QPSQL connection under its own name. It then either classifies a failed
 * open by the wording of the error or compares the server's columns with the table catalogue;
 * every path yields one Outcome and a message. The connection is closed and its name removed
 * before run returns, whatever the outcome.
 */
#include "store/ServerConnectionCheck.h"

#include "common/VeskError.h"
#include "settings/PeriodTableNames.h"
#include "store/Database.h"
#include "store/ServerAddress.h"
#include "store/ServerSql.h"
#include "store/TableCatalogue.h"

#include <QAtomicInt>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Gives each check its own connection name, so checks on several threads never share a
// QSqlDatabase entry; fetchAndAddRelaxed returns the old value, so the first name is vesk-check-0.
QAtomicInt g_checks;

using Outcome = ServerConnectionCheck::Outcome;

ServerConnectionCheck result(Outcome outcome, const QString &message)
{
    return ServerConnectionCheck{outcome, message};
}

// libpq and the server say what went wrong only in words.
ServerConnectionCheck connectFailure(const ServerAddress &a, const QString &engineText)
{
    const QString text = engineText.trimmed();
    const auto says = [&text](const char *words) { return text.contains(QLatin1String(words), Qt::CaseInsensitive); };
    // The groups are tested in order and the first match wins; 'connection to server at' is
    // checked last, so a text that also reports a refused login or a missing database is classed
    // by that.
    if (says("password authentication failed") || says("no password supplied") || says("authentication failed")
        || says("role \"") || says("no pg_hba.conf entry"))
        return result(Outcome::PasswordRefused,
                      QStringLiteral("Sunucu %1 kullanıcısını ya da parolasını kabul etmedi. Parolayı ~/.pgpass dosyasına "
                                     "ya da PGPASSWORD ortam değişkenine yazın; kullanıcının yetkisini sunucu "
                                     "yöneticisine sorun. (%2)")
                          .arg(a.user.isEmpty() ? QStringLiteral("bu") : a.user, text));
    if (says("database \"") && says("does not exist"))
        return result(Outcome::NoDatabase, QStringLiteral("Sunucuda %1 adlı veritabanı yok. Sunucu yöneticisinden "
                                                          "oluşturmasını isteyin ya da adresteki adı düzeltin.")
                                               .arg(a.database));
    if (says("could not connect") || says("connection refused") || says("could not translate host name")
        || says("timeout expired") || says("no route to host") || says("network is unreachable")
        || says("connection to server at"))
        return result(Outcome::Unreachable, QStringLiteral("%1:%2 adresinde yanıt veren bir sunucu yok. Sunucu adını, "
                                                           "kapı numarasını ve ağ bağlantısını denetleyin. (%3)")
                                                .arg(a.host)
                                                .arg(a.port)
                                                .arg(text));
    return result(Outcome::Failed, QStringLiteral("Sunucuya bağlanılamadı: %1").arg(text));
}

// Ready, or what the catalogue asks for that the server's tables lack.
ServerConnectionCheck compareTables(QSqlDatabase &db, const ServerAddress &address, const PeriodTableNames &names)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT table_schema, table_name, column_name FROM information_schema.columns "
                               "WHERE table_schema IN ('main', 'kok')")))
        return result(Outcome::Failed, QStringLiteral("Sunucunun tablo listesi okunamadı: %1").arg(q.lastError().text()));
    QHash<QString, QSet<QString>> columns; // "schema.table" → folded column names
    while (q.next())
        columns[q.value(0).toString() + QLatin1Char('.') + q.value(1).toString()].insert(q.value(2).toString());
    // No column in either schema means the tables were never created there, which is told apart
    // from tables that are only behind.
    if (columns.isEmpty())
        return result(Outcome::NoTables, QStringLiteral("Sunucudaki veritabanında bu programın tabloları yok. "
                                                        "Tabloları oluşturmak için: vesk-cli init --home KLASÖR"));
    QStringList older;
    for (const CatalogueEntry &entry : TableCatalogue::entries(names)) {
        const QString schema = entry.schema.location == Location::Root ? Database::RootSchema : QStringLiteral("main");
        // Both sides are compared folded: the server's names are created folded, and the catalogue
        // names are folded here.
        const auto it = columns.constFind(schema + QLatin1Char('.') + ServerSql::foldIdentifier(entry.name));
        // A missing table is listed by name alone, and a table short of fields as 'T (+a, +b)';
        // columns the server has beyond the catalogue are not reported.
        if (it == columns.cend()) {
            older.append(entry.name);
            continue;
        }
        QStringList missing;
        for (const FieldDef &field : entry.schema.allFields())
            if (!it->contains(ServerSql::foldIdentifier(field.name)))
                missing.append(field.name);
        if (!missing.isEmpty())
            older.append(QStringLiteral("%1 (+%2)").arg(entry.name, missing.join(QStringLiteral(", +"))));
    }
    if (!older.isEmpty())
        return result(Outcome::OlderTables, QStringLiteral("Sunucudaki tablolar bu sürümden eski: %1. Güncellemek için: "
                                                           "vesk-cli init --home KLASÖR")
                                                .arg(older.join(QStringLiteral(", "))));
    // The message shows the address as toString writes it, port included.
    return result(Outcome::Ready, QStringLiteral("Bağlantı başarılı: %1 hazır.").arg(address.toString()));
}
} // namespace

ServerConnectionCheck ServerConnectionCheck::run(const QString &addressText, const PeriodTableNames &names)
{
    ServerAddress address;
    try {
        address = ServerAddress::parse(addressText);
    } catch (const VeskError &e) {
        // A malformed address becomes a BadAddress outcome, not an exception, and the parser's
        // text becomes the message.
        return result(Outcome::BadAddress, e.message());
    }
    if (address.isEmpty())
        return result(Outcome::BadAddress, QStringLiteral("Sunucu adresi boş: tablolar bu bilgisayardaki dosyalarda."));

    const QString connectionName = QStringLiteral("vesk-check-%1").arg(g_checks.fetchAndAddRelaxed(1));
    ServerConnectionCheck check;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
        db.setHostName(address.host);
        db.setPort(address.port);
        db.setDatabaseName(address.database);
        if (!address.user.isEmpty())
            db.setUserName(address.user);
        // Bounds the wait on a silent host to five seconds.
        db.setConnectOptions(QStringLiteral("connect_timeout=5;application_name=vesk"));
        // False when the QPSQL driver could not be loaded.
        if (!db.isValid())
            check = result(Outcome::Failed, QStringLiteral("PostgreSQL sürücüsü bulunamadı. libqt6sql6-psql paketini kurun."));
        else if (!db.open())
            check = connectFailure(address, db.lastError().databaseText().isEmpty() ? db.lastError().text()
                                                                                    : db.lastError().databaseText());
        else
            check = compareTables(db, address, names);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    return check;
}
