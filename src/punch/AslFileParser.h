#pragma once

#include "punch/PunchFile.h"

// The export file of a VCHC07 terminal ("ASL_*.txt"): a fixed header line,
// then one punch per line read by position — the enrolment number is the
// leading integer of positions 1–32, the year is at 31–34, the month at
// 36–37, the day at 39–40 and the time "hh:nn:ss" from 43 (seconds kept).
namespace AslFileParser {

QString header();
FilePunch parseRecord(const QString &line);
PunchFile parse(QByteArrayView data);

} // namespace AslFileParser
