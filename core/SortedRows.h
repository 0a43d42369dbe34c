#pragma once

#include "core/NodePool.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

// Rows kept in ascending ordinal order of one text member, each with an id that stays with the row
// and is never given out again, so handlers find a row again after events have run. Rows with
// equal keys keep the order they were added in; a row whose key changes goes where a stable sort
// of the list would put it.
//
// The rows lie in blocks of a few hundred, so adding, moving or removing one row costs the same
// for a hundred thousand rows as for a thousand: no whole list is moved, sorted or indexed again.
template <typename T, QString T::*Key> class SortedRows
{
    struct Slot;
    struct Block;

public:
    using Id = quint64;
    struct Row
    {
        Id id;
        T value;
    };

    // What one edit does, so that followers can keep up in time proportional to the edit. Followers
    // hear of it twice: before (rowsAboutToChange, the list as it was) and after (rowsChanged).
    struct Change
    {
        enum Kind
        {
            Added,    // rows: the row added; index: where it stands now
            Removed,  // rows: the row removed; index: where it stood
            Replaced, // rows: the row as it is now; before: its value before; index: where it stood; to: where it
                      // stands now
            Cleared,  // every row is gone
            Refilled, // many rows added at once; followers read the list again
        };
        Kind kind = Cleared;
        QList<Row> rows;
        T before{};
        qsizetype index = -1;
        qsizetype to = -1;
    };

    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = const Row *;
        using reference = const Row &;

        const_iterator() = default;
        const Row &operator*() const { return (*m_block)->slots[m_at]->row; }
        const Row *operator->() const { return &**this; }
        const_iterator &operator++()
        {
            if (++m_at == (*m_block)->slots.size()) {
                ++m_block;
                m_at = 0;
            }
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const const_iterator &o) const { return m_block == o.m_block && m_at == o.m_at; }

    private:
        friend class SortedRows;
        using BlockIt = typename std::vector<std::unique_ptr<Block>>::const_iterator;
        const_iterator(BlockIt block, size_t at) : m_block(block), m_at(at) {}
        BlockIt m_block{};
        size_t m_at = 0;
    };

    struct Rows
    {
        const_iterator b, e;
        const_iterator begin() const { return b; }
        const_iterator end() const { return e; }
    };

    SortedRows() = default;
    SortedRows(const SortedRows &) = delete;
    SortedRows &operator=(const SortedRows &) = delete;
    virtual ~SortedRows() = default;

    qsizetype count() const
    {
        return m_blocks.empty() ? 0 : m_starts.back() + qsizetype(m_blocks.back()->slots.size());
    }
    bool isEmpty() const { return m_blocks.empty(); }
    const T &at(qsizetype index) const { return slotAt(index)->row.value; }
    Id idAt(qsizetype index) const { return slotAt(index)->row.id; }
    Rows rows() const { return {const_iterator(m_blocks.cbegin(), 0), const_iterator(m_blocks.cend(), 0)}; }

    // Position of the row with this id, -1 when it is gone.
    qsizetype indexOf(Id id) const
    {
        const auto it = m_byId.find(id);
        return it == m_byId.end() ? -1 : positionOf(&it->second);
    }
    const T *find(Id id) const
    {
        const auto it = m_byId.find(id);
        return it == m_byId.end() ? nullptr : &it->second.row.value;
    }

    Id add(const T &value) { return addAll({value}).constFirst(); }
    // Adds the rows as a stable sort of the list with the rows appended would order them; returns
    // their ids in the order given.
    QList<Id> addAll(QList<T> values)
    {
        return addEach(values.size(), [&values](qsizetype i) { return std::move(values[i]); });
    }
    // Adds count rows, row i being make(i). A few rows go in one by one, each an Added change; a
    // whole list (into an empty list, or very many rows) is sorted once, one Refilled change.
    template <typename Make> QList<Id> addEach(qsizetype count, Make make)
    {
        QList<Id> ids;
        ids.reserve(count);
        if (isEmpty() || count >= kBulkRows) {
            Change change;
            change.kind = Change::Refilled;
            rowsAboutToChange(change);
            std::vector<Slot *> all = takeAll();
            all.reserve(all.size() + size_t(count));
            m_byId.reserve(m_byId.size() + size_t(count));
            for (qsizetype i = 0; i < count; ++i) {
                ids.append(m_nextId);
                all.push_back(&m_byId.emplace(m_nextId, Slot{Row{m_nextId, make(i)}, nullptr}).first->second);
                ++m_nextId;
            }
            const auto before = [](const Slot *a, const Slot *b) { return keyLess(a->row.value, b->row.value); };
            // A list file is usually written in order: then there is nothing to move.
            if (!std::is_sorted(all.cbegin(), all.cend(), before))
                std::stable_sort(all.begin(), all.end(), before);
            rebuild(all);
            rowsChanged(change);
            return ids;
        }
        for (qsizetype i = 0; i < count; ++i) {
            ids.append(m_nextId);
            Slot *slot = &m_byId.emplace(m_nextId, Slot{Row{m_nextId, make(i)}, nullptr}).first->second;
            ++m_nextId;
            const Place p = place<true>(slot->row.value.*Key);
            Change change;
            change.kind = Change::Added;
            change.index = m_starts[p.block] + qsizetype(p.at);
            change.rows = {slot->row};
            rowsAboutToChange(change);
            insertAt(p, slot);
            rowsChanged(change);
        }
        return ids;
    }
    // Replaces the row's value (its place follows its key); false when the row is gone.
    bool replace(Id id, const T &value)
    {
        const auto it = m_byId.find(id);
        if (it == m_byId.end())
            return false;
        Slot *slot = &it->second;
        Change change;
        change.kind = Change::Replaced;
        change.index = positionOf(slot);
        change.to = change.index;
        change.before = slot->row.value;
        change.rows = {Row{id, value}};
        const int order = QString::compare(value.*Key, change.before.*Key);
        if (order == 0) {
            rowsAboutToChange(change);
            slot->row.value = value;
            rowsChanged(change);
            return true;
        }
        // A later key goes before the rows of equal key (the row stood before them), an earlier
        // key after them, as a stable sort leaves it; counted without the row itself.
        if (order > 0) {
            const Place p = place<false>(value.*Key);
            change.to = m_starts[p.block] + qsizetype(p.at) - 1;
        } else {
            const Place p = place<true>(value.*Key);
            change.to = m_starts[p.block] + qsizetype(p.at);
        }
        rowsAboutToChange(change);
        if (change.to != change.index) {
            eraseAt(placeOf(slot));
            insertAt(placeAtIndex(change.to), slot);
        }
        slot->row.value = value;
        rowsChanged(change);
        return true;
    }
    // Replaces several rows (rows that are gone are passed over), placed as one stable sort of the
    // list with all the new values places them: rows that move keep their order among themselves
    // and against the rest. Followers hear of each row as by replace().
    void replaceAll(const QList<std::pair<Id, T>> &rows)
    {
        struct Edit
        {
            qsizetype at;
            bool later; // its key grows
            const std::pair<Id, T> *row;
        };
        std::vector<Edit> edits;
        edits.reserve(size_t(rows.size()));
        for (const auto &r : rows) {
            const auto it = m_byId.find(r.first);
            if (it != m_byId.end())
                edits.push_back(
                    {positionOf(&it->second), QString::compare(r.second.*Key, it->second.row.value.*Key) > 0, &r});
        }
        // replace() puts a row whose key grows before the rows of its new key, and one whose key
        // shrinks after them. Taken from the last for the first kind and from the first for the
        // second, each row meets at its new key only rows that one sort puts after it (or before it).
        std::sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) {
            if (a.later != b.later)
                return a.later;
            return a.later ? a.at > b.at : a.at < b.at;
        });
        for (const Edit &e : edits)
            replace(e.row->first, e.row->second);
    }
    bool remove(Id id)
    {
        const auto it = m_byId.find(id);
        if (it == m_byId.end())
            return false;
        Change change;
        change.kind = Change::Removed;
        change.index = positionOf(&it->second);
        change.rows = {it->second.row};
        rowsAboutToChange(change);
        eraseAt(placeOf(&it->second));
        m_byId.erase(it);
        rowsChanged(change);
        return true;
    }
    void clear()
    {
        const Change change{};
        rowsAboutToChange(change);
        m_blocks.clear();
        m_starts.clear();
        m_byId.clear();
        rowsChanged(change);
    }
    QList<T> values() const
    {
        QList<T> out;
        out.reserve(count());
        for (const Row &r : rows())
            out.append(r.value);
        return out;
    }

protected:
    virtual void rowsAboutToChange(const Change &) {}
    virtual void rowsChanged(const Change &) {}

private:
    static constexpr size_t kBlockRows = 256;    // a block is split in two past twice this
    static constexpr qsizetype kBulkRows = 4096; // from here on, rows added at once are sorted once

    struct Slot
    {
        Row row;
        Block *block;
    };
    struct Block
    {
        std::vector<Slot *> slots;
        size_t index = 0; // its place in m_blocks
    };
    struct Place
    {
        size_t block;
        size_t at;
    };

    static bool keyLess(const T &a, const T &b) { return QString::compare(a.*Key, b.*Key) < 0; }

    const Slot *slotAt(qsizetype index) const
    {
        const Place p = placeAtIndex(index);
        return m_blocks[p.block]->slots[p.at];
    }
    Place placeOf(const Slot *slot) const
    {
        const std::vector<Slot *> &s = slot->block->slots;
        return {slot->block->index, size_t(std::find(s.cbegin(), s.cend(), slot) - s.cbegin())};
    }
    qsizetype positionOf(const Slot *slot) const
    {
        const Place p = placeOf(slot);
        return m_starts[p.block] + qsizetype(p.at);
    }
    Place placeAtIndex(qsizetype index) const
    {
        if (index >= count())
            return m_blocks.empty() ? Place{0, 0} : Place{m_blocks.size() - 1, m_blocks.back()->slots.size()};
        const size_t b = size_t(std::upper_bound(m_starts.cbegin(), m_starts.cend(), index) - m_starts.cbegin()) - 1;
        return {b, size_t(index - m_starts[b])};
    }
    // Upper: after every row of this key; otherwise before them.
    template <bool Upper> Place place(const QString &key) const
    {
        if (m_blocks.empty())
            return {0, 0};
        const auto after = [](const QString &k, const Slot *s) {
            const int c = QString::compare(k, s->row.value.*Key);
            return Upper ? c < 0 : c <= 0;
        };
        // the first block whose first row comes after the place; the place is in the block before
        const auto firstAfter = std::upper_bound(
            m_blocks.cbegin(), m_blocks.cend(), key,
            [&after](const QString &k, const std::unique_ptr<Block> &b) { return after(k, b->slots.front()); });
        if (firstAfter == m_blocks.cbegin())
            return {0, 0};
        const Block &b = **(firstAfter - 1);
        return {b.index, size_t(std::upper_bound(b.slots.cbegin(), b.slots.cend(), key, after) - b.slots.cbegin())};
    }

    void insertAt(Place p, Slot *slot)
    {
        if (m_blocks.empty()) {
            m_blocks.push_back(std::make_unique<Block>());
            m_starts.push_back(0);
            p = {0, 0};
        }
        Block &b = *m_blocks[p.block];
        b.slots.insert(b.slots.begin() + std::ptrdiff_t(p.at), slot);
        slot->block = &b;
        for (size_t j = p.block + 1; j < m_starts.size(); ++j)
            ++m_starts[j];
        if (b.slots.size() > 2 * kBlockRows)
            split(p.block);
    }
    void eraseAt(Place p)
    {
        Block &b = *m_blocks[p.block];
        b.slots.erase(b.slots.begin() + std::ptrdiff_t(p.at));
        for (size_t j = p.block + 1; j < m_starts.size(); ++j)
            --m_starts[j];
        if (b.slots.empty()) {
            m_blocks.erase(m_blocks.begin() + std::ptrdiff_t(p.block));
            m_starts.erase(m_starts.begin() + std::ptrdiff_t(p.block));
            renumber(p.block);
        }
    }
    void split(size_t block)
    {
        Block &b = *m_blocks[block];
        auto half = std::make_unique<Block>();
        const size_t keep = b.slots.size() / 2;
        half->slots.assign(b.slots.begin() + std::ptrdiff_t(keep), b.slots.end());
        b.slots.resize(keep);
        for (Slot *s : half->slots)
            s->block = half.get();
        m_starts.insert(m_starts.begin() + std::ptrdiff_t(block + 1), m_starts[block] + qsizetype(keep));
        m_blocks.insert(m_blocks.begin() + std::ptrdiff_t(block + 1), std::move(half));
        renumber(block + 1);
    }
    void renumber(size_t from)
    {
        for (size_t j = from; j < m_blocks.size(); ++j)
            m_blocks[j]->index = j;
    }
    // Every row in list order, the blocks emptied; the slots stay in m_byId.
    std::vector<Slot *> takeAll()
    {
        std::vector<Slot *> all;
        all.reserve(size_t(count()));
        for (const auto &b : m_blocks)
            all.insert(all.end(), b->slots.cbegin(), b->slots.cend());
        m_blocks.clear();
        m_starts.clear();
        return all;
    }
    void rebuild(const std::vector<Slot *> &all)
    {
        for (size_t from = 0; from < all.size(); from += kBlockRows) {
            auto b = std::make_unique<Block>();
            b->index = m_blocks.size();
            b->slots.assign(all.begin() + std::ptrdiff_t(from),
                            all.begin() + std::ptrdiff_t(std::min(all.size(), from + kBlockRows)));
            for (Slot *s : b->slots)
                s->block = b.get();
            m_starts.push_back(qsizetype(from));
            m_blocks.push_back(std::move(b));
        }
    }

    std::vector<std::unique_ptr<Block>> m_blocks;
    std::vector<qsizetype> m_starts; // position of each block's first row
    // its nodes never move, so blocks point at them
    std::unordered_map<Id, Slot, std::hash<Id>, std::equal_to<Id>, NodePool<std::pair<const Id, Slot>>> m_byId;
    Id m_nextId = 1;
};
