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

namespace {
enum class LeaveKey { None, Add, Remove };

// Down on the last leave (or in an empty grid) starts a new one, as Insert does.
LeaveKey leaveKey(const QKeyEvent *key, const QTableView *grid)
{
    if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier)
        return LeaveKey::Add;
    if (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier) {
        const int rows = grid->model() ? grid->model()->rowCount() : 0;
        if (rows == 0 || (grid->currentIndex().isValid() && grid->currentIndex().row() == rows - 1))
            return LeaveKey::Add;
    }
    if (key->key() == Qt::Key_Delete && (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::ControlModifier))
        return LeaveKey::Remove;
    return LeaveKey::None;
}
} // namespace

bool LeaveGrid::event(QEvent *event)
{
    // These keys belong to the leave grid, before the window's record keys see them.
    if (event->type() == QEvent::ShortcutOverride && leaveKey(static_cast<QKeyEvent *>(event), this) != LeaveKey::None) {
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void LeaveGrid::keyPressEvent(QKeyEvent *event)
{
    switch (leaveKey(event, this)) {
    case LeaveKey::Add:
        event->accept();
        Q_EMIT addRequested();
        return;
    case LeaveKey::Remove:
        event->accept();
        Q_EMIT removeRequested();
        return;
    case LeaveKey::None:
        break;
    }
    QTableView::keyPressEvent(event);
}
