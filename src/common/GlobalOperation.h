#pragma once

#include <QString>

// Operations that work on the whole data set and therefore first ask to close
// every child window.
enum class GlobalOperation {
    CarryOver,       // also switching to an old period
    FileImport,
    BackupNow,
    AutomaticBackup,
};

// The Yes/No question (caption "Uyarı") asked when child windows are open.
QString closingQuestion(GlobalOperation operation);
