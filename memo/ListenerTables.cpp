#include "memo/ListenerTables.h"

#include "memo/ViewerMemo.h"

void ListenerTables::clearList(ListenerList list)
{
    m_rows[std::size_t(list)].clear();
    if (changed)
        changed(list);
}

void ListenerTables::addRow(ListenerList list, const QStringList &cells)
{
    m_rows[std::size_t(list)].append(cells);
    if (changed)
        changed(list);
}

QString ListenerTables::sub(ListenerList list, int row, int at) const
{
    const Rows &rows = m_rows[std::size_t(list)];
    if (row < 0 || row >= rows.size())
        return QString();
    return rows.at(row).value(1 + at);
}

QString ListenerTables::userId(ListenerList list, int row) const
{
    return sub(list, row, listenerLayout(list).userIdAt);
}

QString ListenerTables::currentName(ListenerList list, int row) const
{
    return sub(list, row, listenerLayout(list).nameAt);
}

QString ListenerTables::category(ListenerList list, int row) const
{
    return sub(list, row, listenerLayout(list).modeAt);
}

QString ListenerTables::displayedName(ListenerList list, int row) const
{
    return sub(list, row, 0);
}

void ListenerTables::ChangeListViewReal(const QString &userId, const QString &real, const QString &mode)
{
    for (ListenerList list : kListenerUpdateOrder) {
        const ListenerLayout &layout = listenerLayout(list);
        bool any = false;
        for (QStringList &cells : m_rows[std::size_t(list)]) {
            if (cells.value(1 + layout.userIdAt) != userId)
                continue;
            while (cells.size() < layout.columnCount)
                cells.append(QString());
            cells[1] = displayName(real, cells.at(1 + layout.nameAt));
            cells[1 + layout.modeAt] = mode;
            any = true;
        }
        if (any && changed)
            changed(list);
    }
}
