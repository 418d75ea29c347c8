#include "definitions/MovementPairModel.h"

#include "common/TurkishLocale.h"
#include "definitions/MovementDuration.h"
#include "definitions/MovementStates.h"

#include <QBrush>
#include <QColor>

namespace {
constexpr int HandEntered = 10;

QString timeText(Moment m)
{
    return TurkishLocale::formatDate(m) + QLatin1Char(' ') + TurkishLocale::formatTime(m);
}
} // namespace

MovementPairModel::MovementPairModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

QColor MovementPairModel::handColour()
{
    return QColor(Qt::red);
}

void MovementPairModel::setPasses(PersonPasses passes)
{
    beginResetModel();
    m_passes = std::move(passes);
    endResetModel();
}

int MovementPairModel::recordIndex(int row, int column) const
{
    const int record = row * 2 + (column == Giris || column == GirisGun ? 0 : 1);
    return record < m_passes.movements.size() ? record : -1;
}

QModelIndex MovementPairModel::indexOfRecord(int record) const
{
    return index(record / 2, record % 2 == 0 ? Giris : Cikis);
}

int MovementPairModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int((m_passes.movements.size() + 1) / 2);
}

int MovementPairModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MovementPairModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int record = recordIndex(index.row(), index.column());
    if (record < 0)
        return {};
    const PersonPasses::Movement &m = m_passes.movements.at(record);
    const int column = index.column();
    const bool dayColumn = column == GirisGun || column == CikisGun;
    const int duration = m_passes.duration(record);
    const bool outside = m_passes.outsideLimits(duration);

    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case Giris:
        case Cikis:
            return timeText(m.time);
        case GirisGun:
        case CikisGun:
            return TurkishLocale::shortDayName(m.time.weekday());
        case Sure:
            return MovementDuration::text(duration);
        case Durum:
            return (m.state & MovementStates::Balancing) ? MovementDuration::text(m.amount) : QString();
        default:
            return {};
        }
    case Qt::BackgroundRole:
        if ((column == Giris || column == Cikis) && m.hand == HandEntered)
            return QBrush(handColour());
        if (dayColumn)
            return QBrush(QColor(192, 192, 192));
        return {};
    case Qt::ForegroundRole:
        if (dayColumn)
            return QBrush(m.time.weekday() >= 6 ? QColor(Qt::red) : QColor(Qt::white));
        if (column == Sure && outside)
            return QBrush(QColor(Qt::red));
        return {};
    case StateRole:
        return m.state & MovementStates::All;
    case FaultRole:
        return outside && (m.state & MovementStates::All) == 0;
    default:
        return {};
    }
}

Qt::ItemFlags MovementPairModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid() && recordIndex(index.row(), index.column()) >= 0)
        result |= Qt::ItemIsDragEnabled;
    return result;
}

QVariant MovementPairModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char *const captions[ColumnCount] = {"Giriş", "Gün", "Çıkış", "Gün", "Süre", "Durum"};
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(captions[section]) : QString();
}
