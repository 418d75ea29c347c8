#pragma once

#include <QString>
#include <QStringList>

class Database;
class QObject;
class QuotedTableModel;

// Opens the table models the windows edit, always through the quoting model:
// edits wait until posted, rows come sorted and all read at once.
class TableModelFactory
{
public:
    // `order`: the fields to sort by; an unknown single field sorts by the
    // first column. `table` may name a root table ("kok.cihaz").
    static QuotedTableModel *open(Database &db, const QString &table, const QStringList &order,
                                  QObject *parent = nullptr);
};
