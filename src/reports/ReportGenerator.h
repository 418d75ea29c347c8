#pragma once

#include "reports/GeneratedReport.h"
#include "reports/ReportRequest.h"
#include "common/Clock.h"
#include "settings/ProgramSettings.h"

class Progress;

// Generates one report: opens its own connection (so it runs on a worker
// thread), loads the look-ups once, fills the common labels and runs the
// kind's form. Throws VeskError (ReportCancelled when stopped).
class ReportGenerator
{
public:
    explicit ReportGenerator(const ProgramSettings &settings, const Clock &clock = Clock::system())
        : m_settings(settings), m_clock(&clock)
    {
    }

    GeneratedReport generate(const ReportRequest &request, Progress *progress = nullptr);

private:
    ProgramSettings m_settings;
    const Clock *m_clock;
};
