#pragma once

#include "common/Moment.h"

#include <QString>

// The main window's clock: day, Turkish month name, year, time and Turkish
// day name, e.g. "05.Ocak.2024 14:03:22 Cuma".
QString clockText(Moment now);
