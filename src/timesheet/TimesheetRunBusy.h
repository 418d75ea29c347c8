#pragma once

#include "common/VeskError.h"

// A run was refused because another run (another workstation, window or
// command) is filling the same result tables.
class TimesheetRunBusy : public VeskError
{
public:
    TimesheetRunBusy()
        : VeskError(QStringLiteral("Puantaj şu anda başka bir iş istasyonunda ya da pencerede hesaplanıyor. "
                                   "O bittikten sonra yeniden başlatın."))
    {
    }
};
