#pragma once

#include "common/VeskError.h"

// Thrown by the band writer when the user asked to stop the generation.
class ReportCancelled : public VeskError
{
public:
    ReportCancelled() : VeskError(QStringLiteral("Rapor hazırlama iptal edildi.")) {}
};
