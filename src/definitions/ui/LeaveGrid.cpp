#include "definitions/ui/LeaveGrid.h"

#include "definitions/ui/MovementGrid.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>

LeaveGrid::LeaveGrid(QWidget *parent)
    : QTableView(parent)
{
    setObjectName(QStringLiteral("DBGrid2"));
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
}

int LeaveGrid::droppedRecord(const QMimeData *data)
{
    if (!data || !data->hasFormat(MovementGrid::mimeType()))
        return -1;
    const QList<QByteArray> parts = data->data(MovementGrid::mimeType()).split(':');
    bool pidOk = false;
    bool recordOk = false;
    if (parts.size() != 2 || parts[0].toLongLong(&pidOk) != QCoreApplication::applicationPid() || !pidOk)
        return -1;
    const int record = parts[1].toInt(&recordOk);
    return recordOk && record >= 0 ? record : -1;
}

void LeaveGrid::dragEnterEvent(QDragEnterEvent *event)
{
    if (droppedRecord(event->mimeData()) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void LeaveGrid::dragMoveEvent(QDragMoveEvent *event)
{
    if (droppedRecord(event->mimeData()) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void LeaveGrid::dropEvent(QDropEvent *event)
{
    const int record = droppedRecord(event->mimeData());
    if (record < 0) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Q_EMIT movementDropped(record);
}

bool LeaveGrid::event(QEvent *event)
{
    // Insert belongs to the grid here, before the window's record keys see it.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QTableView::event(event);
}

void LeaveGrid::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        event->accept();
        Q_EMIT addRequested();
        return;
    }
    QTableView::keyPressEvent(event);
}
