#pragma once

#include "settings/ProgramSettings.h"

#include <QCommandLineParser>

// The --home option every command takes, and the settings of that home.
namespace CliHome {

void addOption(QCommandLineParser &parser);
// Description, --help and --home: what every command's parser starts with.
void setUp(QCommandLineParser &parser, const QString &description);
// Resolves the home (--home, else VESK_HOME, else the usual places), makes
// sure the folder exists and loads its settings. Throws VeskError when the
// folder cannot be created.
ProgramSettings load(const QCommandLineParser &parser);

} // namespace CliHome
