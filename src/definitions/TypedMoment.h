#pragma once

#include "common/Moment.h"

#include <QString>

#include <optional>

// A time typed through the grids' mask "##.##.#### ##:##" (blanks for the
// places left empty). A date that does not exist or a missing time is
// refused with a message, so the record stays in edit instead of taking
// a wrong moment.
namespace TypedMoment {

std::optional<Moment> read(const QString &text, QString *error);

} // namespace TypedMoment
