#pragma once

#include <QStringList>

struct ProgramSettings;
class Prompter;

// What a preparation did: one line per table created or upgraded.
struct PrepareReport
{
    QStringList lines;
    QStringList created;
    QStringList upgraded;
};

// Makes the folders and every catalogue table ready: creates missing tables,
// appends fields that later versions added to old tables (rows keep their
// values), ensures every declared index, and creates the result tables when
// missing. Idempotent. A failed field upgrade is shown as "BDE Error" through
// the prompter and skipped; any other failure throws VeskError.
PrepareReport PrepareDatabase(const ProgramSettings &settings, Prompter &prompter);

// The text of an engine error for the upgrade box.
QString ReportEngineErrorText(const QString &engineMessage);
