#pragma once

#include "settings/PeriodTableNames.h"

#include <QString>

// The data set of the period reports: every column of the period's totals
// (or per-day results) as s, with the person's registry number from the
// personnel table as "PersonSicilNo"; with the filter only the persons of the
// report selection, in the selection's order.
namespace PeriodReportQuery {

QString totals(const PeriodTableNames &names, bool filter);
QString daily(const PeriodTableNames &names, bool filter);
// As daily(), with the person's department, shifts 1–4, monthly wage and
// record key as PersonDepartman, PersonMesai1..4, PersonMaas and PersonKayitNo.
QString dailyWithPerson(const PeriodTableNames &names, bool filter);

} // namespace PeriodReportQuery
