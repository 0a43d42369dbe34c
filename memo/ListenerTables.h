#pragma once

#include "service/ListenerReaders.h"

#include <QList>
#include <QStringList>

#include <array>
#include <functional>

// The rows of the five listener lists (caption, then the sub-items of ListenerLayout). The readers
// write them through the sink; views show them through ListenerModel.
class ListenerTables : public ListenerSink
{
public:
    using Rows = QList<QStringList>;

    void clearList(ListenerList list) override;
    void addRow(ListenerList list, const QStringList &cells) override;

    const Rows &rows(ListenerList list) const { return m_rows[std::size_t(list)]; }

    // The viewer of a row: user id, current name and category at the list's positions; empty
    // texts outside the list.
    QString userId(ListenerList list, int row) const;
    QString currentName(ListenerList list, int row) const;
    QString category(ListenerList list, int row) const;
    QString displayedName(ListenerList list, int row) const;

    // Puts an edited memo row into every list: each row of the id shows the memo name ("★" in
    // front where that row's current name differs) and the category.
    void ChangeListViewReal(const QString &userId, const QString &real, const QString &mode);

    // Told after a list's rows changed (emptied, added to or rewritten).
    std::function<void(ListenerList)> changed;

private:
    QString sub(ListenerList list, int row, int at) const;
    std::array<Rows, kListenerListCount> m_rows;
};
