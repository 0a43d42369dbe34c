#pragma once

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

    virtual ~SortedRows() = default;

    qsizetype count() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const T &at(qsizetype index) const { return m_rows.at(index).value; }
    Id idAt(qsizetype index) const { return m_rows.at(index).id; }
    const QList<Row> &rows() const { return m_rows; }

    // Position of the row with this id, -1 when it is gone.
    qsizetype indexOf(Id id) const
    {
        for (qsizetype i = 0; i < m_rows.size(); ++i) {
            if (m_rows.at(i).id == id)
                return i;
        }
        return -1;
    }
    const T *find(Id id) const
    {
        const qsizetype i = indexOf(id);
        return i < 0 ? nullptr : &m_rows.at(i).value;
    }

    Id add(const T &value) { return addAll({value}).constFirst(); }
    // Adds the rows and sorts once; returns their ids in the order given.
    QList<Id> addAll(const QList<T> &values)
    {
        QList<Id> ids;
        ids.reserve(values.size());
        for (const T &v : values) {
            ids.append(m_nextId);
            m_rows.append(Row{m_nextId++, v});
        }
        sortRows();
        rowsChanged();
        return ids;
    }
    // Replaces the row's value (its place follows its key); false when the row is gone.
    bool replace(Id id, const T &value)
    {
        const qsizetype i = indexOf(id);
        if (i < 0)
            return false;
        const bool moved = m_rows.at(i).value.*Key != value.*Key;
        m_rows[i].value = value;
        if (moved)
            sortRows();
        rowsChanged();
        return true;
    }
    bool remove(Id id)
    {
        const qsizetype i = indexOf(id);
        if (i < 0)
            return false;
        m_rows.removeAt(i);
        rowsChanged();
        return true;
    }
    void clear()
    {
        m_rows.clear();
        rowsChanged();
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
    virtual void rowsChanged() {}

private:
    void sortRows()
    {
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [](const Row &a, const Row &b) { return QString::compare(a.value.*Key, b.value.*Key) < 0; });
    }

    QList<Row> m_rows;
    Id m_nextId = 1;
};
