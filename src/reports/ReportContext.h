#pragma once

#include "common/Moment.h"
#include "reports/engine/ReportLookups.h"
#include "settings/ProgramSettings.h"

#include <QString>

class Database;
class Progress;

// What a report form needs while it generates: the connection of the
// generating thread, the settings (period table names, report period), the
// look-ups, the common labels and the progress to report to.
struct ReportContext
{
    Database &db;
    const ProgramSettings &settings;
    ReportLookups lookups;
    QString companyName; // SirketAdi
    QString criteria;    // Kriter
    QString fromText;    // Bastarih
    QString toText;      // Bittarih
    Moment printedAt;
    Progress *progress = nullptr;
};
