#include "automation/ScheduleModel.h"

#include <QSet>

#include <algorithm>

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
    for (const auto &row : m_list.rows())
        m_ids.append(row.id);
    connect(&m_list, &ReservationList::changed, this, &ScheduleModel::follow);
}

int ScheduleModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

int ScheduleModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ScheduleModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_ids.size())
        return {};
    const ScheduleEntry *e = entryAt(index.row());
    if (!e)
        return {};
    if (role == Qt::DisplayRole)
        return columnText(*e, index.column());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return e->Checked ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool ScheduleModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || index.column() != 0 || index.row() >= m_ids.size())
        return false;
    return m_list.setChecked(m_ids.at(index.row()), value.toInt() == Qt::Checked);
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

const ScheduleEntry *ScheduleModel::entryAt(int row) const
{
    // Between edits the rows stand as in the list; a lookup by id only while the rows catch up.
    const ReservationList::Id id = m_ids.at(row);
    if (row < m_list.count() && m_list.idAt(row) == id)
        return &m_list.at(row);
    return m_list.find(id);
}

// One removed row or a row changed in place is followed in one step; other edits re-sort the list
// anyway and are followed as a whole.
void ScheduleModel::follow(const ReservationList::Change &change)
{
    using Change = ReservationList::Change;
    const int i = int(change.index);
    if (change.kind == Change::Removed && i < m_ids.size() && m_ids.at(i) == change.rows.constFirst().id) {
        beginRemoveRows({}, i, i);
        m_ids.removeAt(i);
        endRemoveRows();
        return;
    }
    if (change.kind == Change::Replaced && !change.moved && i < m_ids.size() &&
        m_ids.at(i) == change.rows.constFirst().id) {
        Q_EMIT dataChanged(index(i, 0), index(i, ColumnCount - 1));
        return;
    }
    if (change.kind == Change::Cleared) {
        beginResetModel();
        m_ids.clear();
        endResetModel();
        return;
    }
    followAll();
}

// Brings the rows in line with the list in steps a view can follow: removals, the new order,
// insertions, then the texts.
void ScheduleModel::followAll()
{
    QList<ReservationList::Id> now;
    for (const auto &row : m_list.rows())
        now.append(row.id);
    const QSet<ReservationList::Id> nowSet(now.begin(), now.end());

    for (int i = int(m_ids.size()) - 1; i >= 0; --i) {
        if (!nowSet.contains(m_ids.at(i))) {
            beginRemoveRows({}, i, i);
            m_ids.removeAt(i);
            endRemoveRows();
        }
    }

    const QSet<ReservationList::Id> kept(m_ids.begin(), m_ids.end());
    QList<ReservationList::Id> order;
    for (ReservationList::Id id : now) {
        if (kept.contains(id))
            order.append(id);
    }
    // std::equal, not QList's ==: Qt 6.4's compares two empty lists through memcmp on null.
    if (!std::equal(order.cbegin(), order.cend(), m_ids.cbegin(), m_ids.cend())) {
        Q_EMIT layoutAboutToBeChanged();
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        for (const QModelIndex &index : before)
            after.append(index.isValid() ? createIndex(int(order.indexOf(m_ids.at(index.row()))), index.column())
                                         : QModelIndex());
        m_ids = order;
        changePersistentIndexList(before, after);
        Q_EMIT layoutChanged();
    }

    // The rows kept now stand in the list's order; the new ones go in run by run.
    for (int j = 0; j < now.size();) {
        if (kept.contains(now.at(j))) {
            ++j;
            continue;
        }
        int end = j;
        while (end < now.size() && !kept.contains(now.at(end)))
            ++end;
        beginInsertRows({}, j, end - 1);
        m_ids.insert(j, end - j, 0);
        std::copy(now.begin() + j, now.begin() + end, m_ids.begin() + j);
        endInsertRows();
        j = end;
    }

    if (!m_ids.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(int(m_ids.size()) - 1, ColumnCount - 1));
}
