#pragma once

#include "settings/PeriodTableNames.h"
#include "timesheet/DayExplanation.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

struct ProgramSettings;

// Explains days of one person against the stored timesheet: recomputes the
// person over the range of the last run (so the weekly rules see the same
// days), compares each day with its stored `Sonuc` rows and notes what has
// changed since the run. Reads only; opens its own connection.
class TimesheetExplainer
{
public:
    static constexpr int MaxDays = 366;

    struct Result
    {
        QString sicilNo;
        QString name;
        QDate runFrom; // the last run's range, invalid when none is known
        QDate runTo;
        std::vector<DayExplanation> days;
    };

    explicit TimesheetExplainer(const ProgramSettings &settings);

    // Throws VeskError with a Turkish message: unknown or ambiguous sicil
    // number, a reversed or too long range.
    Result explainSicilNo(const QString &sicilNo, QDate from, QDate to) const;
    Result explainPerson(std::int64_t kayitNo, QDate from, QDate to) const;

private:
    QString m_dataFile;
    QString m_rootFile;
    PeriodTableNames m_names;
    QDate m_runFrom;
    QDate m_runTo;
};
