#pragma once

#include "common/Moment.h"
#include "store/Statement.h"

#include <QHash>

class Database;

// Turns a punch into a movement row of the person it belongs to, and keeps
// the leave code that a leave card read just before carries to the next
// punch (`CarriedLeaveCode`, kept for a whole run across devices).
//
// Terminal punches are matched by card number ("ID") when the terminal
// reports one, else by enrolment number ("NO"); a leave card is a card that
// is some leave type's "IDD". Punches from files are matched by "NO" only,
// and a leave card is an enrolment number that is a leave type's
// "CihazKartNo". The current movement, person and leave-type tables are used.
class PunchMatcher
{
public:
    enum class Source { Terminal, File };

    struct Result
    {
        bool matched = false;
        qint64 person = 0;    // the person's "NO"
        int leaveCode = 0;    // "TUR" of the stored movement row
        bool stored = false;  // the movement row went in (a duplicate is refused)
        bool leaveCard = false;
    };

    // Reads the persons and leave types once; later changes to them are not seen.
    PunchMatcher(Database &db, Source source);

    // device: the device row's "NO" (written to "YON" for terminal punches,
    // files write 0). card: 0 when the terminal reports none.
    Result matchPunchToPerson(qint64 card, qint64 enrolment, Moment punchTime, qint64 device);

    int carriedLeaveCode() const { return m_carriedLeaveCode; }
    void reset() { m_carriedLeaveCode = 0; m_leaveCardTime = {}; }

private:
    struct Person
    {
        qint64 recordKey = 0;
        qint64 no = 0;
    };
    const Person *findPerson(qint64 card, qint64 enrolment) const;
    int leaveTypeOf(qint64 card, qint64 enrolment) const;
    bool insertMovement(const Person &person, Moment time, qint64 device, int leaveCode);

    Source m_source;
    QHash<qint64, Person> m_byNo;
    QHash<qint64, Person> m_byCard;
    QHash<qint64, int> m_leaveByCard;
    // Prepared once on the raw connection: a download stores every record
    // through it, and the generic layer cost more than the insert.
    Statement m_insert;
    int m_carriedLeaveCode = 0;
    Moment m_leaveCardTime;
};

// True when a leave card read at `cardTime` still marks a punch at
// `punchTime`: the minutes part (0–59) of the time between them is 0 or 1.
bool LeaveCardStillApplies(Moment cardTime, Moment punchTime);
