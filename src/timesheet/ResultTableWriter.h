#pragma once

#include "timesheet/ResultSink.h"

#include "store/Statement.h"

#include <QString>

#include <cstdint>

class Database;

// Appends finished rows to a daily and a total result table with two
// prepared statements; the caller decides the transactions.
class ResultTableWriter : public ResultSink
{
public:
    // The tables as qualified names ("temp"."…", "main"."Sonuc"), so the
    // rows can go to staged tables first.
    ResultTableWriter(Database &db, const QString &qualifiedDaily, const QString &qualifiedTotals);

    // Deletes both tables if they exist and creates them empty.
    static void recreate(Database &db, const QString &dailyTable, const QString &totalsTable);

    void appendSonuc(const SonucRow &row) override;
    void appendTopSonuc(const TopSonucRow &row) override;

    std::int64_t dailyRows() const { return m_dailyRows; }
    std::int64_t totalRows() const { return m_totalRows; }

private:
    Statement m_daily;
    Statement m_totals;
    std::int64_t m_dailyRows = 0;
    std::int64_t m_totalRows = 0;
};
