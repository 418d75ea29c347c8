#pragma once

// What a day is for the pairs worked on it.
enum class DayKind { Ordinary, WeeklyRestDay, ContractualHoliday, PublicHoliday };

// What a calendar day (`Takgun` row) makes of its day besides the shift.
enum class CalendarKind { None, ContractualHoliday, WeeklyRestDay };
