#pragma once

#include "timesheet/SonucRow.h"

#include <QString>

#include <cstdint>
#include <map>
#include <vector>

class Database;

// Reads back the `Sonuc` rows a run stored for one person, by day.
class StoredSonucReader
{
public:
    // qualifiedTable: the daily results table as SQL names it.
    StoredSonucReader(Database &db, const QString &qualifiedTable)
        : m_db(db)
        , m_table(qualifiedTable)
    {
    }

    // Rows of person `sicil` (`Sonuc.Sicil` = the person's NO) from day
    // `from` to day `to`, keyed by day number, in the order they were written.
    std::map<std::int64_t, std::vector<SonucRow>> read(double sicil, std::int64_t from, std::int64_t to) const;

private:
    Database &m_db;
    QString m_table;
};
