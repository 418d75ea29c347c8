#pragma once

#include "punch/PassEvent.h"
#include "punch/PassStatus.h"

// A pass and what was decided on it.
struct PassDecision
{
    PassEvent event;
    PassStatus status = PassStatus::NoDecision;
    qint64 person = 0;     // "NO"
    qint64 recordKey = 0;  // "KAYITNO"
    int unionFlag = 0;     // "Sendika"
    QString name;          // "KISAAD" on a cafeteria terminal
    int limit = 0;
    int count = 0;         // approved passes already in the meal window
    int remainingCredit = 0;

    int storedStatus() const { return storedPassStatus(status); }
    // The person number the on-line log keeps: the enrolment number of an
    // unknown person, CardPassEnrolment for an unknown card.
    qint64 loggedPersonNumber() const;
};

Q_DECLARE_METATYPE(PassDecision)
