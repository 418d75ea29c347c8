#include "punch/ui/MonitorLogModel.h"

#include "common/TurkishLocale.h"

#include <QBrush>
#include <QColor>

MonitorLogModel::MonitorLogModel(const QList<DeviceRow> &onlineDevices, QObject *parent)
    : QAbstractTableModel(parent)
{
    for (const DeviceRow &d : onlineDevices)
        m_deviceNames.insert(d.no, d.isim);
}

void MonitorLogModel::append(const QList<MonitorLogRow> &rows)
{
    if (rows.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + rows.size() - 1));
    m_rows.append(rows);
    endInsertRows();
}

int MonitorLogModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int MonitorLogModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QColor MonitorLogModel::approvedColour()
{
    return QColor(0, 128, 0);
}

QColor MonitorLogModel::refusedColour()
{
    return QColor(200, 0, 0);
}

QString MonitorLogModel::text(const MonitorLogRow &r, int row, int column) const
{
    switch (column) {
    case Sira:
        return QString::number(row + 1);
    case Personel:
        return r.personText();
    case Departman:
        return r.department;
    case AltDepartman:
        return r.subDepartment;
    case Zaman:
        return TurkishLocale::formatDateTime(r.deviceTime);
    case Yemekhane: {
        const auto it = m_deviceNames.constFind(r.device);
        return it != m_deviceNames.constEnd() ? it.value() : QStringLiteral("Yemekhane: ") + QString::number(r.device);
    }
    case Durum:
        return r.statusText();
    case Aciklama:
        return r.reasonText();
    case Id:
        return r.cardId == 0 ? QString() : QString::number(r.cardId);
    default:
        return {};
    }
}

QVariant MonitorLogModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const MonitorLogRow &r = m_rows.at(index.row());
    if (role == Qt::DisplayRole)
        return text(r, index.row(), index.column());
    if (role == Qt::ForegroundRole)
        return QBrush(r.approved() ? approvedColour() : refusedColour());
    return {};
}

QVariant MonitorLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char *const captions[ColumnCount] = {"Sira", "Personel", "Departman", "Alt Departman", "Zaman",
                                                      "Yemekhane", "Durum", "Açıklama", "ID"};
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(captions[section]) : QString();
}
