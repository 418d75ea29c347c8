#pragma once

#include <QList>
#include <QString>
#include <utility>

class QSqlTableModel;
class QTableView;

// Shows the given fields of a table model, in the given order and under
// the given captions, and hides every other field.
namespace GridColumns {
void show(QTableView *view, QSqlTableModel *model, const QList<std::pair<QString, QString>> &fieldsAndCaptions);
}
