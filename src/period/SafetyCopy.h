#pragma once

#include "common/Moment.h"

#include <QString>

class Database;

// The folder "Ydk/ddmmhhnnss/" of one carry-over: whatever is about to be
// replaced is copied there first, and each copy is on disk before the
// replacement starts. A table goes into its own database file named after
// it ("201105Kay.db"); a settings file is copied byte for byte.
class SafetyCopy
{
public:
    // ydkDir: the program's "Ydk/" folder; started: when the carry-over began.
    SafetyCopy(const QString &ydkDir, Moment started);

    const QString &folder() const { return m_folder; }

    // Must run outside a transaction. Throws VeskError.
    void saveTable(Database &db, const QString &table);
    void saveFile(const QString &path, const QString &nameInCopy);

private:
    void makeFolder();

    QString m_folder;
};
