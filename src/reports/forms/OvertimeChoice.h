#pragma once

#include <QString>

#include <array>

class PeriodTableNames;

// The overtime classes chosen for an overtime report (1 "Hafta içi" …
// 5 "Dini Bayram") and the rows they select.
class OvertimeChoice
{
public:
    // Throws VeskError when no class is chosen.
    explicit OvertimeChoice(const std::array<bool, 5> &classes);

    bool chosen(int overtimeClass) const { return m_classes.at(size_t(overtimeClass - 1)); }
    // "(s.Fazla1>0 OR s.Fazla5>0)" with the columns `prefix` 1 … 5 of alias s.
    QString condition(const QString &prefix) const;
    // The data set of the overtime reports: every per-day row (`daily`) or
    // every period-totals row with overtime in a chosen class, with the
    // selection columns, in the selection's or the registry numbers' order.
    QString dataSet(const PeriodTableNames &names, bool filter, bool daily) const;
    // The chosen classes' names for the head: "Hafta içi  ,Dini  Bayram ".
    QString caption() const;

private:
    std::array<bool, 5> m_classes;
};
