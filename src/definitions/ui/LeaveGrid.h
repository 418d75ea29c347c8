#pragma once

#include <QTableView>

class QMimeData;

// The pass page's leave grid: it takes drops of movement records from a
// movement grid of this running program only, and says which record was
// dropped.
class LeaveGrid : public QTableView
{
    Q_OBJECT
public:
    explicit LeaveGrid(QWidget *parent = nullptr);

    // The dropped record, or -1 when the data is not from a movement grid of this process.
    static int droppedRecord(const QMimeData *data);

Q_SIGNALS:
    void movementDropped(int record);
    // Insert, or Down on the last leave: a new leave for the person.
    void addRequested();
    // Delete or Ctrl+Delete: the selected leave, after the question.
    void removeRequested();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
