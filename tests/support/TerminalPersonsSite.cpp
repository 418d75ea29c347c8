#include "support/TerminalPersonsSite.h"

#include "store/Database.h"

TerminalPersonsSite::TerminalPersonsSite(const QString &insertPersons)
    : sim({QStringLiteral("--zk"), QStringLiteral("0")})
{
    Database &db = home.db();
    db.exec(insertPersons);
    db.exec(QStringLiteral("INSERT INTO \"kok\".\"cihaz\" (\"NO\", \"ISIM\", \"HABERLESME\", \"IP\", \"PORT\", "
                           "\"MODEL\") VALUES (1, 'Kapı', 'Ethernet', ?, ?, 'Standart')"),
            {sim.host(), sim.port()});
}

QVariant TerminalPersonsSite::field(int no, const char *name)
{
    return home.db().scalar(
        QStringLiteral("SELECT \"%1\" FROM \"Personel\" WHERE \"NO\" = ?").arg(QLatin1String(name)), {no});
}
