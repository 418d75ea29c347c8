#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class ReportLookups;

// The leave types chosen for a leave report: their numbers once each in the
// order chosen, their names, and the per-day rows they select.
class LeaveChoice
{
public:
    // Throws VeskError when no type is chosen or a type is not defined.
    LeaveChoice(const QList<int> &types, const ReportLookups &lookups);

    const QList<int> &types() const { return m_types; }
    // A type without a name reads as one blank.
    const QStringList &names() const { return m_names; }
    int indexOf(qint64 type) const { return int(m_types.indexOf(int(type))); }

    // "(s.GirisIzinTip IN (?, …) OR s.CikisIzinTip IN (?, …))" for the
    // per-day rows aliased `alias`, with its bound values.
    QString condition(const QString &alias) const;
    QVariantList bindings() const;

private:
    QList<int> m_types;
    QStringList m_names;
};
