#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>

// One terminal asked for on the command line.
struct TerminalSpec
{
    QString family; // "zk", "face" or "visio"
    quint16 port = 0;
    QString usersFile;
    QString logFile;
    quint32 commKey = 0;
    QString format = QStringLiteral("tft"); // zk record widths: tft, bw, bw8
    int machineNumber = 0;                  // visio: 0 accepts any
};

// The command line: `--zk PORT`, `--face PORT` and `--visio PORT` each start
// a terminal; the options after one of them (--users, --log, --comm-key,
// --format, --machine) apply to it, options before the first apply to all.
struct TermsimOptions
{
    QList<TerminalSpec> terminals;
    QHostAddress listenAddress = QHostAddress::LocalHost;
    bool help = false;
    QString error;

    static TermsimOptions parse(const QStringList &arguments);
    static QString usage();
};
