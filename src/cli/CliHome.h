#pragma once

#include "settings/ProgramSettings.h"

#include <QCommandLineParser>

// The --home option every command takes, and the settings of that home.
namespace CliHome {

void addOption(QCommandLineParser &parser);
// Description, --help and --home: what every command's parser starts with.
void setUp(QCommandLineParser &parser, const QString &description);
// Reads the arguments; an unknown option or a missing value is a CliRefusal
// (exit 2) with a Turkish line, --help prints the help and ends the program.
void process(QCommandLineParser &parser, const QStringList &arguments);
// Resolves the home (--home, else VESK_HOME, else the usual places) and
// loads its settings. A folder without the program's settings and tables is
// refused (CliRefusal, exit 2) and left untouched: a typing mistake in
// --home must not create an empty site.
ProgramSettings load(const QCommandLineParser &parser);
// As load(), but creates the folder when it is missing: for the commands
// that set up a site.
ProgramSettings create(const QCommandLineParser &parser);

// Why `path` cannot take a command's output file, empty when it can.
QString outputPathError(const QString &option, const QString &path);

} // namespace CliHome
