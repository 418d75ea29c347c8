#pragma once

#include "punch/DeviceRow.h"
#include "punch/MonitorLogRow.h"

#include <QAbstractTableModel>
#include <QHash>

// The pass monitor's grid: the month's on-line log, oldest first, green
// for an approved pass and red for a refused one.
class MonitorLogModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Sira, Personel, Departman, AltDepartman, Zaman, Yemekhane, Durum, Aciklama, Id, ColumnCount };

    explicit MonitorLogModel(const QList<DeviceRow> &onlineDevices, QObject *parent = nullptr);

    void append(const QList<MonitorLogRow> &rows);
    qint64 lastKey() const { return m_rows.isEmpty() ? 0 : m_rows.last().logKey; }
    const MonitorLogRow &row(int index) const { return m_rows.at(index); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    static QColor approvedColour();
    static QColor refusedColour();

private:
    QString text(const MonitorLogRow &r, int row, int column) const;

    QHash<qint64, QString> m_deviceNames;
    QList<MonitorLogRow> m_rows;
};
