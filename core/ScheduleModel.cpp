#include "core/ScheduleModel.h"

namespace {
const char *const kHeaders[ScheduleModel::ColumnCount] = {"開始日時", "処理内容", "ルーム名", "基準",
                                                          "事前通知", "URL",      "ID",       "文字列"};
const int kWidths[ScheduleModel::ColumnCount] = {160, 100, 140, 80, 100, 50, 50, 50};

QString columnText(const ScheduleEntry &e, int column)
{
    switch (column) {
    case 0:
        return e.Caption;
    case 1:
        return e.Action;
    case 2:
        return e.RoomName;
    case 3:
        return e.BaseLabel;
    case 4:
        return e.Notice;
    case 5:
        return e.UrlKey;
    case 6:
        return e.RoomId;
    case 7:
        return e.Parameter;
    default:
        return {};
    }
}
} // namespace

ScheduleModel::ScheduleModel(ReservationList &list, QObject *parent) : QAbstractTableModel(parent), m_list(list)
{
    connect(&m_list, &ReservationList::aboutToChange, this, &ScheduleModel::aboutToChange);
    connect(&m_list, &ReservationList::changed, this, &ScheduleModel::changed);
}

ReservationList::Id ScheduleModel::idAt(int row) const
{
    return row >= 0 && row < m_list.count() ? m_list.idAt(row) : 0;
}

int ScheduleModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_list.count());
}

int ScheduleModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ScheduleModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_list.count())
        return {};
    const ScheduleEntry &e = m_list.at(index.row());
    if (role == Qt::DisplayRole)
        return columnText(e, index.column());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return e.Checked ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool ScheduleModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || index.column() != 0 || index.row() >= m_list.count())
        return false;
    return m_list.setChecked(m_list.idAt(index.row()), value.toInt() == Qt::Checked);
}

Qt::ItemFlags ScheduleModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return QString::fromUtf8(kHeaders[section]);
}

int ScheduleModel::columnWidth(int column)
{
    return column >= 0 && column < ColumnCount ? kWidths[column] : 50;
}

void ScheduleModel::aboutToChange(const ReservationList::Change &change)
{
    using Change = ReservationList::Change;
    const int i = int(change.index);
    switch (change.kind) {
    case Change::Added:
        beginInsertRows({}, i, i);
        break;
    case Change::Removed:
        beginRemoveRows({}, i, i);
        break;
    case Change::Replaced:
        if (change.to != change.index)
            beginMoveRows({}, i, i, {}, int(change.to > change.index ? change.to + 1 : change.to));
        break;
    case Change::Cleared:
    case Change::Refilled:
        beginResetModel();
        break;
    }
}

void ScheduleModel::changed(const ReservationList::Change &change)
{
    using Change = ReservationList::Change;
    switch (change.kind) {
    case Change::Added:
        endInsertRows();
        break;
    case Change::Removed:
        endRemoveRows();
        break;
    case Change::Replaced:
        if (change.to != change.index)
            endMoveRows();
        Q_EMIT dataChanged(index(int(change.to), 0), index(int(change.to), ColumnCount - 1));
        break;
    case Change::Cleared:
    case Change::Refilled:
        endResetModel();
        break;
    }
}
