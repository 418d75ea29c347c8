#include "store/TableBinding.h"

#include "settings/PeriodTableNames.h"

#include <QObject>
#include <QSqlQueryModel>
#include <QSqlTableModel>

void ApplyTableNames(QObject *window, const PeriodTableNames &names)
{
    for (QSqlTableModel *model : window->findChildren<QSqlTableModel *>()) {
        const int tag = model->property(TableRoleTagProperty).toInt();
        if (tag == 0)
            continue;
        model->clear();
        if (tag >= 2 && tag <= 10)
            model->setTable(names.name(TableRoleTag(tag)));
    }
}

void CloseDataSets(QObject *window)
{
    for (QSqlQueryModel *model : window->findChildren<QSqlQueryModel *>())
        model->clear();
}
