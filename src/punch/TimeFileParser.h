#pragma once

#include "punch/PunchFile.h"

#include <optional>

// The export file of a face terminal ("TIME*.txt"). Line 1 carries
// "success" at positions 16–22 and the record count from position 58 up to
// the line's last character; lines 2 … count + 1 are record lines of the
// face terminal (FaceAnswer::parseRecordLine).
namespace TimeFileParser {

// The record count of a valid header; nothing when the header is not one.
std::optional<int> headerCount(const QString &line);
PunchFile parse(QByteArrayView data);

} // namespace TimeFileParser
