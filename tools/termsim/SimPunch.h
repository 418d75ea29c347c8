#pragma once

#include <QDateTime>

// One record of a simulated terminal's attendance log.
struct SimPunch
{
    qint64 enrolment = 0;
    QDateTime time;
    int verifyMode = 1; // fingerprint
    int inOutMode = 0;  // check-in
    int workCode = 0;
};
