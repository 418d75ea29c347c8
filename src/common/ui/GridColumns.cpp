#include "common/ui/GridColumns.h"

#include <QHeaderView>
#include <QSqlTableModel>
#include <QTableView>

namespace GridColumns {

void show(QTableView *view, QSqlTableModel *model, const QList<std::pair<QString, QString>> &fieldsAndCaptions)
{
    QHeaderView *header = view->horizontalHeader();
    for (int c = 0; c < model->columnCount(); ++c)
        view->setColumnHidden(c, true);
    for (int i = 0; i < fieldsAndCaptions.size(); ++i) {
        const int c = model->fieldIndex(fieldsAndCaptions[i].first);
        if (c < 0)
            continue;
        view->setColumnHidden(c, false);
        model->setHeaderData(c, Qt::Horizontal, fieldsAndCaptions[i].second);
        header->moveSection(header->visualIndex(c), i);
    }
}

} // namespace GridColumns
