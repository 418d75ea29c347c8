#pragma once

#include <QString>
#include <QStringList>

// Runs the built vesk-cli and collects what it printed.
struct CliResult
{
    int exitCode = -1;
    QString out;
    QString err;
};

CliResult runCli(const QStringList &arguments, int timeoutMs = 120000);
