#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The lines of the "Eski Bilgiler" list: line 0, then one line per closed
// month found as an archive persons table (yyyymm + "Per"), with its month
// number beside it.
class PeriodList
{
public:
    static PeriodList build(Database &db);

    const QStringList &lines() const { return m_lines; }
    // Parallel to lines(); 0 for line 0.
    const QList<int> &months() const { return m_months; }
    // The list can be opened only when at least one month was closed.
    bool isEnabled() const { return m_lines.size() > 1; }

private:
    QStringList m_lines;
    QList<int> m_months;
};
