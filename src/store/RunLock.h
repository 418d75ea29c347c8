#pragma once

#include <QString>

struct sqlite3;

// Keeps a long operation on shared tables to one holder at a time, across
// threads, processes and workstations sharing the data folder: the holder
// keeps an exclusive lock on a small file beside the data file. The lock is
// the same kind the table engine itself relies on, and the operating system
// drops it when the holder ends in any way (crash, kill, lost workstation),
// so a lock never outlives its operation. The file itself stays.
class RunLock
{
public:
    // `name` tells the guarded things apart ("sonuc" for one pair of result
    // tables); it becomes part of the file name.
    RunLock(const QString &dataFile, const QString &name);
    // A lock on the given file, for a guarded thing that is not a table.
    explicit RunLock(const QString &lockFile);
    ~RunLock();
    RunLock(const RunLock &) = delete;
    RunLock &operator=(const RunLock &) = delete;

    // Waits up to `waitMs` for the lock; false when another holder keeps it.
    // Throws VeskError when the lock file cannot be opened.
    bool tryAcquire(int waitMs);
    bool isHeld() const { return m_held; }
    void release();

    const QString &filePath() const { return m_path; }

    // Removes the lock files beside `dataFile` whose name starts with
    // `namePrefix` and that nobody holds: those of runs that were killed.
    // Only for names that are never used again (a random suffix), since a
    // removed file is not seen by a holder that opens it a moment later.
    static void sweepUnheld(const QString &dataFile, const QString &namePrefix);

private:
    QString m_path;
    sqlite3 *m_db = nullptr;
    bool m_held = false;
};
