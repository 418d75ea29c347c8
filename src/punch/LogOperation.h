#pragma once

// The three log operations of the device windows.
enum class LogOperation {
    Download,         // "Kayıtları Aktar"
    DownloadAndErase, // "Kayıtları Aktar ve Sil"
    EraseOnly,        // "Kayıtları SİL"
};

inline bool downloads(LogOperation op) { return op != LogOperation::EraseOnly; }
inline bool erases(LogOperation op) { return op != LogOperation::Download; }

// What a log operation did over all devices.
struct LogOperationSummary
{
    int runTotal = 0;     // records the terminals reported
    int rowsStored = 0;   // movement rows written
    int devicesFailed = 0; // not reached, log unreadable or not stored
    bool cancelled = false;
};
