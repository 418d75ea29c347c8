#pragma once

#include "common/Moment.h"

#include <QByteArray>

// One line of the on-line pass journal: a pass decided live and how storing
// it went.
struct OnlineLogLine
{
    qint64 person = 0;     // "NO" of the person recognised
    qint64 recordKey = 0;  // "KAYITNO"
    int storedStatus = 0;  // 0 approved, 1..6 the refusal reason
    Moment eventTime;      // when the pass arrived
    qint64 device = 0;
    int saveResult = 0;    // see PassStore::SaveResult

    // "%010d %010d %03d %s %05d %02d" + CR LF; the time reads
    // "dd.mm.yyyy hh:nn:ss", or just "dd.mm.yyyy" at exactly midnight.
    QByteArray text() const;
};
