#pragma once

#include <QString>

// How a backup ended, as the backup window reports it to its caller.
enum class BackupResult { Success, NothingToBackUp, Failure };

struct BackupOutcome
{
    BackupResult result = BackupResult::Failure;
    QString zipPath;  // the written zip on success
    QString message;  // why it failed, for the user
};
