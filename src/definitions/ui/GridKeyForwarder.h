#pragma once

#include <QObject>
#include <QPointer>

class QAbstractItemView;

// Hands the paging and arrow keys typed in a search edit to its grid, so
// the user moves the grid's row without leaving the edit.
class GridKeyForwarder : public QObject
{
    Q_OBJECT
public:
    GridKeyForwarder(QObject *edit, QAbstractItemView *grid);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QAbstractItemView> m_grid;
};
