#pragma once

#include "definitions/TurkishHolidays.h"

class Database;

// The public holidays table (`Tatil`).
class HolidayTable
{
public:
    explicit HolidayTable(Database &db);

    // Adds Turkey's holidays of a year in one transaction, skipping days
    // already defined; returns the days added.
    QList<TurkishHolidays::Day> addYear(int year);

private:
    Database &m_db;
};
