#pragma once

#include <QString>

// Where a site's tables live when they are on a PostgreSQL server:
// "postgresql://user@host:port/database". The password is never part of it;
// libpq finds it in the user's password file or PGPASSWORD, as its own
// tools do.
struct ServerAddress
{
    QString user;
    QString host;
    int port = 5432;
    QString database;

    bool isEmpty() const { return host.isEmpty() && database.isEmpty(); }
    QString toString() const;

    // An empty text gives an empty address. Throws VeskError naming what is
    // wrong (a password in it, an unknown scheme, no database).
    static ServerAddress parse(const QString &text);

    // The address a home uses: VESK_SERVER when set, else [Sunucu] Adres of
    // the main settings file of the home whose root file this is. Empty:
    // the local files, as for any root file not named VelmoraVESKKok.db (the
    // copies a backup is checked or restored from).
    static ServerAddress forRootFile(const QString &rootFile);
    static QString settingsSection() { return QStringLiteral("Sunucu"); }
    static QString settingsKey() { return QStringLiteral("Adres"); }
};
