#pragma once

#include "definitions/PersonPasses.h"

#include <QAbstractTableModel>

// One person's movement records two to a row (entry, exit), as the pass
// page of the personnel window shows them: times, day names, the time
// inside and the pair's state.
class MovementPairModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Giris, GirisGun, Cikis, CikisGun, Sure, Durum, ColumnCount };
    // The state bits of the exit record, for drawing the symbols.
    static constexpr int StateRole = Qt::UserRole + 1;
    // Whether the duration is outside the limits with no state to explain it.
    static constexpr int FaultRole = Qt::UserRole + 2;

    explicit MovementPairModel(QObject *parent = nullptr);

    void setPasses(PersonPasses passes);
    const PersonPasses &passes() const { return m_passes; }
    // The record a cell shows: the entry for the entry columns, else the exit
    // (-1 when the row has no exit yet).
    int recordIndex(int row, int column) const;
    // The grid cell of a record.
    QModelIndex indexOfRecord(int record) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A cell that shows a record can be dragged onto the leave grid.
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    static QColor handColour();

private:
    PersonPasses m_passes;
};
