#pragma once

#include "store/PersonQuery.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <array>
#include <optional>

// Everything the user chose for one report: the kind and its parameters.
struct ReportRequest
{
    int kind = 1;
    QDate from;
    QDate to;
    QTime fromTime{0, 0};
    QTime toTime{23, 59};
    bool filter = false;        // "Filtre": only the selected persons
    bool summary = false;       // "Özet Rapor" (kind 2)
    std::array<bool, 5> overtime{true, false, false, false, false}; // kinds 7, 22
    int overtimeClass = 1;      // kind 8: 1..5
    QList<int> leaveTypes;      // kinds 12, 13, 16
    bool entries = true;        // kind 14 "Girişler"
    bool exits = true;          // kind 14 "Çıkışlar"
    // The person list: the persons of the search it was printed from.
    std::optional<PersonQuery> persons;
};
