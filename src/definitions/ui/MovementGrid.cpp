#include "definitions/ui/MovementGrid.h"

#include "definitions/MovementPairModel.h"
#include "definitions/ui/StateSymbolDelegate.h"

#include <QCoreApplication>
#include <QDrag>
#include <QHeaderView>
#include <QMimeData>

QString MovementGrid::mimeType()
{
    return QStringLiteral("application/x-vesk-movement-record");
}

MovementGrid::MovementGrid(QWidget *parent)
    : QTableView(parent)
{
    setObjectName(QStringLiteral("DBGrid1"));
    m_model = new MovementPairModel(this);
    setModel(m_model);
    setItemDelegateForColumn(MovementPairModel::Durum, new StateSymbolDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    verticalHeader()->hide();
    const int widths[MovementPairModel::ColumnCount] = {120, 36, 120, 36, 56, 90};
    for (int c = 0; c < MovementPairModel::ColumnCount; ++c)
        setColumnWidth(c, widths[c]);
}

int MovementGrid::currentRecord() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? m_model->recordIndex(current.row(), current.column()) : -1;
}

QMimeData *MovementGrid::dragData() const
{
    const int record = currentRecord();
    if (record < 0)
        return nullptr;
    auto *data = new QMimeData;
    // The process id keeps a second running copy's records out.
    data->setData(mimeType(), QByteArray::number(QCoreApplication::applicationPid()) + ':' + QByteArray::number(record));
    return data;
}

void MovementGrid::startDrag(Qt::DropActions)
{
    QMimeData *data = dragData();
    if (!data)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    Q_EMIT dragStarted(data);
    drag->exec(Qt::CopyAction);
}
