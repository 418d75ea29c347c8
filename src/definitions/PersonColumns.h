#pragma once

#include <QString>
#include <QStringList>

// The person query's columns as the search and selection dialogs show them:
// a Turkish label per column, the labels in the order the grids show them and
// sorted for the "searched column" lists.
namespace PersonColumns {

struct Column
{
    QString label;
    QString field; // a person field or a derived column of PersonQuery
};

// Every labelled column, in grid order.
const QList<Column> &all();
// The labels sorted the Turkish way (the lists of the dialogs).
QStringList sortedLabels();
// The field of a label; empty when unknown.
QString fieldOf(const QString &label);
QString labelOf(const QString &field);
// Labels whose value a selection row records as its criterion ("Departman",
// "Mesai1", "Doğum Yeri", …).
bool isCriterion(const QString &label);
// The list index stored for the person search's column; an index outside the
// list falls back to the default one.
int validSearchIndex(int stored);
constexpr int DefaultSearchIndex = 23;

} // namespace PersonColumns
