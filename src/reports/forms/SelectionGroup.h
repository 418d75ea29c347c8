#pragma once

#include "reports/engine/Band.h"

#include <QString>

#include <functional>

class BandWriter;
class ReportRow;

// The report selection grouping of the summary forms. With the filter the
// rows carry SECILEN and SECILENSAHA of the selection table and group on
// SECILEN, each group closing with a footer; without it SECILEN is the
// department name and the group and its footer are off. Counts the persons
// printed per group and per report.
class SelectionGroup
{
public:
    explicit SelectionGroup(bool filter) : m_filter(filter) {}

    // Group level 0 of the writer. `footer` builds the group footer (read
    // groupPersons() there); the group count is reset after it, then
    // `afterFooter` runs for the form's own group totals.
    void install(BandWriter &writer, std::function<Band(const ReportRow &last)> footer,
                 std::function<void()> afterFooter = {});

    void countPerson()
    {
        ++m_groupPersons;
        ++m_reportPersons;
    }
    int groupPersons() const { return m_groupPersons; }
    int reportPersons() const { return m_reportPersons; }
    bool filter() const { return m_filter; }

    static QString value(const ReportRow &row);   // SECILEN
    static QString heading(const ReportRow &row); // SECILENSAHA

private:
    bool m_filter;
    int m_groupPersons = 0;
    int m_reportPersons = 0;
};
