#pragma once

#include <QHash>
#include <QString>

class Database;
class PeriodTableNames;

// The small tables the report forms look names up in, read once per
// generation: departments, shifts of the period, leave types and devices.
class ReportLookups
{
public:
    struct LeaveType
    {
        QString name;  // Ad
        QString shortName; // Kisa
        int kind = 0;  // Tip
    };

    static ReportLookups load(Database &db, const PeriodTableNames &names);

    QString department(int no) const { return m_departments.value(no); }
    QString shift(int no) const { return m_shifts.value(no); }
    QString device(int no) const { return m_devices.value(no); }
    bool hasLeaveType(int no) const { return m_leaveTypes.contains(no); }
    LeaveType leaveType(int no) const { return m_leaveTypes.value(no); }
    // A leave type's name for an entry-exit text: Ad, "İzin No:" + n when
    // it has none, "Belirsiz İzin:" + n when no such type exists.
    QString leaveName(int no) const;
    // Its short name for a leave column: Kisa, "No:" + n when empty,
    // "??:" + n when no such type exists.
    QString leaveShortName(int no) const;

    void setDepartment(int no, const QString &name) { m_departments.insert(no, name); }
    void setShift(int no, const QString &name) { m_shifts.insert(no, name); }
    void setLeaveType(int no, const LeaveType &type) { m_leaveTypes.insert(no, type); }

private:
    QHash<int, QString> m_departments;
    QHash<int, QString> m_shifts;
    QHash<int, QString> m_devices;
    QHash<int, LeaveType> m_leaveTypes;
};

