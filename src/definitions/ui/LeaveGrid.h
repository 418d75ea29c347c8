#pragma once

#include <QTableView>

class QMimeData;

// The pass page's leave grid: it takes drops of movement records from a
// movement grid only, and says which record was dropped.
class LeaveGrid : public QTableView
{
    Q_OBJECT
public:
    explicit LeaveGrid(QWidget *parent = nullptr);

    // The dropped record, or -1 when the data is not a movement grid's.
    static int droppedRecord(const QMimeData *data, const QObject *source);

Q_SIGNALS:
    void movementDropped(int record);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
