#pragma once

#include "common/Moment.h"

struct ProgramSettings;

// The rules of the automatic backup ("Yedek" settings), as pure decisions
// over the settings and the current moment.
namespace BackupSchedule {

inline constexpr int DailyIntervalMs = 20000;
inline constexpr int RetryIntervalMs = 1000;

enum class StartAction { None, StartDailyTimer, BackUp };
// At start, the first matching rule wins: daily starts the timer; weekly and
// monthly back up at once when due.
StartAction atStart(const ProgramSettings &settings, Moment now);

enum class TickAction { NotDue, RetrySoon, BackUp };
// Each time the daily timer fires. `blocked`: the program is busy or a modal
// window other than the main window is active.
TickAction dailyTick(const ProgramSettings &settings, Moment now, bool blocked);

// Whether the settings ask for the daily timer at all.
bool wantsDailyTimer(const ProgramSettings &settings);

} // namespace BackupSchedule
