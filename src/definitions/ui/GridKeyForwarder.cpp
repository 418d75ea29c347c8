#include "definitions/ui/GridKeyForwarder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

GridKeyForwarder::GridKeyForwarder(QObject *edit, QAbstractItemView *grid)
    : QObject(edit)
    , m_grid(grid)
{
    edit->installEventFilter(this);
}

bool GridKeyForwarder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !m_grid)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers());
        QApplication::sendEvent(m_grid, &copy);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
