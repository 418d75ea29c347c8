#pragma once

#include "settings/PeriodTableNames.h"
#include "timesheet/PersonInputs.h"
#include "timesheet/RunInputs.h"
#include "store/Statement.h"

#include <QHash>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Database;

// Reads what a run needs: once per run the shifts, leave types and holidays;
// once per person the person, its punches, leave records, settings record,
// calendar days and extra payments. Settings records and calendars are read
// once per number and shared by the persons that name them.
class TimesheetLoader
{
public:
    // rangeStart/rangeEnd: day numbers of the run's range.
    TimesheetLoader(Database &db, const PeriodTableNames &names, std::int64_t rangeStart, std::int64_t rangeEnd);

    RunInputs loadRunInputs();
    // `KAYITNO` of the persons to compute: all in `NO` order, or the
    // selection list's persons in its order (rows naming nobody skipped).
    std::vector<std::int64_t> personKeys(bool selectedOnly);
    // Empty when the person no longer exists.
    std::optional<PersonInputs> loadPerson(std::int64_t kayitNo);

private:
    void loadPunches(PersonInputs &in);
    void loadLeaves(PersonInputs &in);
    void loadExtraPayments(PersonInputs &in);
    std::optional<AyarlarRecord> settingsRecord(int no);
    std::shared_ptr<const CalendarPlan> calendar(int no);

    Database &m_db;
    PeriodTableNames m_names;
    std::int64_t m_rangeStart;
    std::int64_t m_rangeEnd;
    Statement m_person;
    Statement m_punchesBefore;
    Statement m_punches;
    Statement m_leaves;
    Statement m_extras;
    QHash<int, std::optional<AyarlarRecord>> m_settings;
    QHash<int, std::shared_ptr<const CalendarPlan>> m_calendars;
};
