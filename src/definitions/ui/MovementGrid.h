#pragma once

#include <QTableView>

class MovementPairModel;
class QMimeData;

// The pass page's grid of one person's movement records, two to a row,
// with the state symbols; a row dragged with the left button carries the
// dragged record to the leave grid.
class MovementGrid : public QTableView
{
    Q_OBJECT
public:
    static QString mimeType();

    explicit MovementGrid(QWidget *parent = nullptr);

    MovementPairModel *pairs() const { return m_model; }
    // The record of the current cell (-1 when none).
    int currentRecord() const;
    // The record a drag from the current cell carries.
    QMimeData *dragData() const;

Q_SIGNALS:
    // A drag left the grid carrying this data (owned by the drag).
    void dragStarted(const QMimeData *data);

protected:
    void startDrag(Qt::DropActions supportedActions) override;

private:
    MovementPairModel *m_model = nullptr;
};
