#pragma once

#include "punch/TerminalLogRecord.h"
#include "punch/TerminalUserData.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Reading the answer texts of the face terminal library.
namespace FaceAnswer {

// A call succeeded when the first 100 characters of its answer contain
// "success".
bool isSuccess(const QString &answer);
// What to show for a failed call: the first 100 characters.
QString errorText(const QString &answer);

// The record lines of a "GetRecord" answer: everything before the first
// "time" is dropped, the rest split into lines, and the last line (the
// closing of the answer) dropped. Fewer than two lines: no records.
QStringList recordLines(const QString &answer);

// One record line, `time="yyyy-mm-dd hh:nn:ss" id="…" …`: year from
// characters 7–10 (2000 when not a number), then month after the first '-',
// day after the next '-', hour and minute after the next blank, and the
// enrolment number after `id="`. Nothing when a marker is missing or the
// hour or minute cannot be read. Seconds are not read.
std::optional<TerminalLogRecord> parseRecordLine(const QString &line);

// The employees of a "GetAllEmployee" answer: every line with an `id="…"`
// of a positive number; card 0 when `card_num` is missing or not a number.
QList<TerminalUserData> employees(const QString &answer);

// Whether the bytes received so far can begin a terminal answer
// ("Return(", a few blanks before it allowed). False as soon as one byte says it
// cannot, so another kind of device is refused without waiting for more.
bool mayBegin(QByteArrayView received);

// The answer we give for a call that never reached the terminal.
QString failure(const QString &reason);

} // namespace FaceAnswer
