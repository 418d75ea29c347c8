#pragma once

#include "common/Moment.h"

#include <QString>

// One pass of the month's on-line log as the pass monitor lists it, with
// the names looked up for it.
struct MonitorLogRow
{
    qint64 logKey = 0;      // "KayitNo"
    double personNo = 0;    // "No"
    Moment deviceTime;      // "CihazZaman"
    qint64 device = 0;      // "Kapi"
    int storedStatus = 0;   // "Durum"
    qint64 cardId = 0;      // "ID"
    bool personKnown = false;
    QString personName;     // "ISIM SOYAD" of the person with that "NO"
    QString department;
    QString subDepartment;
    QString photoFile;      // "FOTO"

    bool approved() const { return storedStatus == 0; }
    // "ISIM SOYAD", or "Per.No:" and the logged number when no person has it.
    QString personText() const;
    QString statusText() const;
    QString reasonText() const;
};
