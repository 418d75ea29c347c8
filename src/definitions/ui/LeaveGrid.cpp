#include "definitions/ui/LeaveGrid.h"

#include "definitions/ui/MovementGrid.h"

#include <QDragEnterEvent>
#include <QMimeData>

LeaveGrid::LeaveGrid(QWidget *parent)
    : QTableView(parent)
{
    setObjectName(QStringLiteral("DBGrid2"));
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
}

int LeaveGrid::droppedRecord(const QMimeData *data, const QObject *source)
{
    if (!data || !qobject_cast<const MovementGrid *>(source) || !data->hasFormat(MovementGrid::mimeType()))
        return -1;
    bool ok = false;
    const int record = data->data(MovementGrid::mimeType()).toInt(&ok);
    return ok ? record : -1;
}

void LeaveGrid::dragEnterEvent(QDragEnterEvent *event)
{
    if (droppedRecord(event->mimeData(), event->source()) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void LeaveGrid::dragMoveEvent(QDragMoveEvent *event)
{
    if (droppedRecord(event->mimeData(), event->source()) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void LeaveGrid::dropEvent(QDropEvent *event)
{
    const int record = droppedRecord(event->mimeData(), event->source());
    if (record < 0) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Q_EMIT movementDropped(record);
}
