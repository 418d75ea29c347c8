#pragma once

#include <QDate>
#include <QString>

#include <array>

// The numeric tag that binds a table to one of the period-dependent names.
// 0 and 1 are fixed names (1 also marks catalogue tables); 2..10 are roles.
enum class TableRoleTag : int {
    Fixed = 0,
    Catalogue = 1,
    Movements = 2,
    Persons = 3,
    Shifts = 4,
    LeaveRecords = 5,
    TotalResults = 6,
    DailyResults = 7,
    Underground = 8,
    CafeteriaPasses = 9,
    OnlineLog = 10,
};

// The nine table names every window uses for the tables that belong to a
// period: the current data, or the archive tables of a closed month.
class PeriodTableNames
{
public:
    PeriodTableNames() = default;

    // sessionDate: the day the program's main window was first shown; it fixes
    // the cafeteria-passes and on-line-log tables for the whole run.
    static PeriodTableNames current(const QDate &sessionDate);
    // archivePeriod: any day of the archived month.
    static PeriodTableNames forArchive(const QDate &archivePeriod, const QDate &sessionDate);

    QString name(TableRoleTag role) const;
    void setName(TableRoleTag role, const QString &name);

    QString movements() const { return name(TableRoleTag::Movements); }
    QString persons() const { return name(TableRoleTag::Persons); }
    QString shifts() const { return name(TableRoleTag::Shifts); }
    QString leaveRecords() const { return name(TableRoleTag::LeaveRecords); }
    QString totalResults() const { return name(TableRoleTag::TotalResults); }
    QString dailyResults() const { return name(TableRoleTag::DailyResults); }
    QString underground() const { return name(TableRoleTag::Underground); }
    QString cafeteriaPasses() const { return name(TableRoleTag::CafeteriaPasses); }
    QString onlineLog() const { return name(TableRoleTag::OnlineLog); }

    // "200501" + suffix style archive name ("Per", "Mes", "Iz", "Kay", "Yer").
    static QString archiveName(const QDate &period, const QString &suffix);

    bool operator==(const PeriodTableNames &) const = default;

private:
    std::array<QString, 11> m_names;
};
