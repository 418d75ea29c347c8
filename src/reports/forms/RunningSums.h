#pragma once

#include <QtGlobal>

#include <vector>

// Sums of a form kept per group and for the whole report, in 64 bits so that
// a large site's minutes never wrap.
class RunningSums
{
public:
    explicit RunningSums(size_t count) : m_group(count, 0), m_report(count, 0) {}

    void add(size_t index, qint64 value)
    {
        m_group.at(index) += value;
        m_report.at(index) += value;
    }
    const std::vector<qint64> &group() const { return m_group; }
    const std::vector<qint64> &report() const { return m_report; }
    void resetGroup() { m_group.assign(m_group.size(), 0); }

private:
    std::vector<qint64> m_group;
    std::vector<qint64> m_report;
};
