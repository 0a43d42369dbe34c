#include "service/RoomListModel.h"

#include "core/Tables.h"
#include "service/RoomDisplay.h"

RoomListModel::RoomListModel(ListViewKind view, QObject *parent)
    : QAbstractTableModel(parent), m_view(view), m_captions(captions(view))
{
    forget();
}

void RoomListModel::forget()
{
    // Table order: a later entry matched to the same column is the one that writes last.
    m_fields = QList<int>(m_captions.size(), -1);
    for (const ListColumnEntry *e = defListView; !e->Caption.isEmpty(); ++e) {
        const int column = m_view == ListViewKind::Rooms ? e->ListCol : e->BkCol;
        if (column >= 0 && column < m_fields.size())
            m_fields[column] = e->Index;
    }
    m_colourRow = -1;
}

QStringList RoomListModel::captions(ListViewKind view)
{
    if (view == ListViewKind::Rooms) {
        return {QStringLiteral("配信者"),   QStringLiteral("開始時刻"),   QStringLiteral("NextLive"),
                QStringLiteral("ジャンル"), QStringLiteral("イベ開始"),   QStringLiteral("イベ終了"),
                QStringLiteral("ルーム名"), QStringLiteral("フォロワー"), QStringLiteral("リーグ"),
                QStringLiteral("Online"),   QStringLiteral("room_id"),    QStringLiteral("URL")};
    }
    return {QStringLiteral("配信者"), QStringLiteral("room_id"), QStringLiteral("URL"), QStringLiteral("ルーム名"),
            QStringLiteral("種類")};
}

void RoomListModel::setRows(const RoomList *rows)
{
    beginResetModel();
    m_rows = rows;
    m_count = 0;
    forget();
    endResetModel();
}

void RoomListModel::setItemCount(int count)
{
    beginResetModel();
    m_count = count < 0 ? 0 : count;
    forget();
    endResetModel();
}

void RoomListModel::repaint()
{
    forget();
    if (m_count > 0)
        Q_EMIT dataChanged(index(0, 0), index(m_count - 1, int(m_captions.size()) - 1));
}

const RoomRow *RoomListModel::rowAt(int row, int column, int *field) const
{
    if (!m_rows || row < 0 || row >= m_rows->size() || column < 0 || column >= m_captions.size())
        return nullptr;
    *field = m_fields[column];
    return *field < 0 ? nullptr : &(*m_rows)[row];
}

QString RoomListModel::ListView1Data(int row, int column) const
{
    int field = -1;
    const RoomRow *r = rowAt(row, column, &field);
    if (!r)
        return QString();
    return m_display ? m_display->text(*r, field) : (*r)[field];
}

QString RoomListModel::ListViewBkData(int row, int column) const
{
    int field = -1;
    const RoomRow *r = rowAt(row, column, &field);
    return r ? (*r)[field] : QString();
}

QVariant RoomListModel::ListView1CustomDrawItem(int row) const
{
    if (!m_rows || !m_display || row < 0 || row >= m_rows->size())
        return QVariant();
    const QDate today = m_today ? m_today() : QDate::currentDate();
    if (row != m_colourRow || today != m_colourDay) {
        m_colour = QVariant::fromValue(uint(rowColourRgb(m_display->colour((*m_rows)[row], today))));
        m_colourRow = row;
        m_colourDay = today;
    }
    return m_colour;
}

int RoomListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_count;
}

int RoomListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_captions.size());
}

QVariant RoomListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_rows || index.row() >= m_rows->size())
        return QVariant();
    if (role == Qt::DisplayRole) {
        return m_view == ListViewKind::Rooms ? ListView1Data(index.row(), index.column())
                                             : ListViewBkData(index.row(), index.column());
    }
    return QVariant();
}

QVariant RoomListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_captions.size())
        return m_captions[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}
