#include "reports/forms/SelectionGroup.h"

#include "reports/engine/BandWriter.h"
#include "reports/engine/GroupLevel.h"
#include "reports/engine/ReportRow.h"

void SelectionGroup::install(BandWriter &writer, std::function<Band(const ReportRow &)> footer,
                             std::function<void()> afterFooter)
{
    GroupLevel group;
    group.enabled = m_filter;
    group.headerEnabled = false;
    group.key = [](const ReportRow &row) { return value(row); };
    group.footer = std::move(footer);
    group.afterFooter = [this, after = std::move(afterFooter)] {
        m_groupPersons = 0;
        if (after)
            after();
    };
    writer.setGroup(0, std::move(group));
}

QString SelectionGroup::value(const ReportRow &row)
{
    return row.text(QStringLiteral("SECILEN"));
}

QString SelectionGroup::heading(const ReportRow &row)
{
    return row.text(QStringLiteral("SECILENSAHA"));
}
