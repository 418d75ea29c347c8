#pragma once

#include <QString>

class PeriodTableNames;

// "Bağlantıyı Sına": whether a workstation can work on the site at a server
// address, and if not, what stands in the way, in words a clerk can pass on
// to whoever runs the server. Reads only; creates nothing.
struct ServerConnectionCheck
{
    enum class Outcome {
        Ready,           // reachable, tables of this version
        BadAddress,      // the address itself cannot be used
        Unreachable,     // no server answers at the host and port
        PasswordRefused, // the server refused the user or the password
        NoDatabase,      // the server has no database of that name
        NoTables,        // the database is there, the site's tables are not
        OlderTables,     // the tables lack what this version added
        Failed,          // anything else; the message carries the server's words
    };

    Outcome outcome = Outcome::Failed;
    QString message;

    static ServerConnectionCheck run(const QString &address, const PeriodTableNames &names);
};
