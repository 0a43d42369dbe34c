#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>

// Rows kept in ascending ordinal order of one text member, each with an id that stays with the row
// and is never given out again, so handlers find a row again after events have run. Rows with
// equal keys keep the order they were added in.
template <typename T, QString T::*Key> class SortedRows
{
public:
    using Id = quint64;
    struct Row
    {
        Id id;
        T value;
    };

    // What one edit did, so that followers can keep up in time proportional to the edit.
    struct Change
    {
        enum Kind
        {
            Added,    // ids: the rows added, each newer than every row before (the list is sorted again)
            Removed,  // rows: the row removed; index: where it stood
            Replaced, // rows: the row as it is now; before: its value before; index: where it stood
            Cleared,  // every row is gone
        };
        Kind kind = Cleared;
        QList<Id> ids;
        QList<Row> rows;
        T before{};
        qsizetype index = -1;
        bool moved = false; // Replaced: the row changed place
    };

    virtual ~SortedRows() = default;

    qsizetype count() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const T &at(qsizetype index) const { return m_rows.at(index).value; }
    Id idAt(qsizetype index) const { return m_rows.at(index).id; }
    const QList<Row> &rows() const { return m_rows; }

    // Position of the row with this id, -1 when it is gone. The positions are worked out again
    // only after an edit, not on every lookup.
    qsizetype indexOf(Id id) const
    {
        if (!m_positionsValid) {
            m_positions.clear();
            m_positions.reserve(m_rows.size());
            for (qsizetype i = 0; i < m_rows.size(); ++i)
                m_positions.insert(m_rows.at(i).id, i);
            m_positionsValid = true;
        }
        return m_positions.value(id, -1);
    }
    const T *find(Id id) const
    {
        const qsizetype i = indexOf(id);
        return i < 0 ? nullptr : &m_rows.at(i).value;
    }

    Id add(const T &value) { return addAll({value}).constFirst(); }
    // Adds the rows and sorts once; returns their ids in the order given.
    QList<Id> addAll(QList<T> values)
    {
        return addEach(values.size(), [&values](qsizetype i) { return std::move(values[i]); });
    }
    // Adds count rows, row i being make(i), built straight into the list; sorts once and returns
    // their ids in that order.
    template <typename Make> QList<Id> addEach(qsizetype count, Make make)
    {
        Change change;
        change.kind = Change::Added;
        change.ids.reserve(count);
        m_rows.reserve(m_rows.size() + count);
        for (qsizetype i = 0; i < count; ++i) {
            change.ids.append(m_nextId);
            m_rows.append(Row{m_nextId++, make(i)});
        }
        sortRows();
        rowsChanged(change);
        return change.ids;
    }
    // Replaces the row's value (its place follows its key); false when the row is gone.
    bool replace(Id id, const T &value)
    {
        const qsizetype i = indexOf(id);
        if (i < 0)
            return false;
        Change change;
        change.kind = Change::Replaced;
        change.index = i;
        change.before = m_rows.at(i).value;
        change.moved = change.before.*Key != value.*Key;
        m_rows[i].value = value;
        if (change.moved)
            sortRows();
        change.rows = {Row{id, value}};
        rowsChanged(change);
        return true;
    }
    bool remove(Id id)
    {
        const qsizetype i = indexOf(id);
        if (i < 0)
            return false;
        Change change;
        change.kind = Change::Removed;
        change.index = i;
        change.rows = {m_rows.takeAt(i)};
        m_positionsValid = false;
        rowsChanged(change);
        return true;
    }
    void clear()
    {
        m_rows.clear();
        m_positionsValid = false;
        rowsChanged(Change{});
    }
    QList<T> values() const
    {
        QList<T> out;
        out.reserve(m_rows.size());
        for (const Row &r : m_rows)
            out.append(r.value);
        return out;
    }

protected:
    virtual void rowsChanged(const Change &) {}

private:
    void sortRows()
    {
        const auto before = [](const Row &a, const Row &b) { return QString::compare(a.value.*Key, b.value.*Key) < 0; };
        // A list file is usually written in order, and rows are mostly added at the end: then
        // there is nothing to move.
        if (!std::is_sorted(m_rows.cbegin(), m_rows.cend(), before))
            std::stable_sort(m_rows.begin(), m_rows.end(), before);
        m_positionsValid = false;
    }

    QList<Row> m_rows;
    Id m_nextId = 1;
    mutable QHash<Id, qsizetype> m_positions;
    mutable bool m_positionsValid = false;
};
