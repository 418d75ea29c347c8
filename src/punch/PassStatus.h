#pragma once

#include <QString>

// The decision on a pass reported live by an on-line terminal.
enum class PassStatus {
    NoDecision = 0,         // a terminal of another purpose
    NoCredit = 1,
    NoMealHere = 2,         // no meal of this cafeteria among the entitlements
    LimitReached = 3,
    DateNotSuitable = 4,
    TimeNotSuitable = 5,
    DateAndTimeNotSuitable = 6,
    UnknownPerson = 7,
    UnknownCard = 8,
    ApprovedCredit = 9,     // one credit taken
    ApprovedLimit = 10,     // within the limit of the meal window
    ApprovedAttendance = 11,
    // A meal of this person is already stored for this minute: the meal row
    // is keyed by the minute, so a second one could not be kept.
    AlreadyPassed = 12,
    // Approved, but its meal row could not be stored: nothing was taken.
    NotStored = 13,
};

// The enrolment number of a card pass, and the person number an unknown
// card is logged with.
inline constexpr qint64 CardPassEnrolment = 16777215;

// As the on-line log stores it: 0 for every approval, else the code.
inline int storedPassStatus(PassStatus status)
{
    const int code = int(status);
    return code >= 9 && code <= 11 ? 0 : code;
}

// The explanation of a stored status, as the pass monitor shows it.
QString passStatusText(int storedStatus);
