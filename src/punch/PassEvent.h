#pragma once

#include "common/Moment.h"

#include <QMetaType>
#include <QString>

// One pass as an on-line terminal reported it.
struct PassEvent
{
    int terminal = -1;     // which on-line terminal of the run answers it
    qint64 device = 0;     // the device row's "NO"
    int purpose = 0;       // 1 cafeteria, 2 attendance, 0 other
    qint64 enrolment = 0;  // CardPassEnrolment for a card pass
    QString cardText;      // the card read before a card pass
    Moment eventTime;      // the computer's clock when the event arrived
    qint64 receivedNs = 0; // monotonic arrival time, for latency figures

    bool isCardPass() const;
};

Q_DECLARE_METATYPE(PassEvent)
