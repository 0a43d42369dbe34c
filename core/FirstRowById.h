#pragma once

#include "core/RoomRow.h"

#include <QStringView>

#include <vector>

// The first row of each room id in a list, for passes that look up every row of another list: a
// flat table over the ids' texts, where a probe compares hashes before it reads a row. The list must
// outlive it and keep its ids while it is asked.
class FirstRowById
{
public:
    explicit FirstRowById(const RoomList &rows);

    // The row, or -1.
    qsizetype operator()(QStringView id) const;

private:
    struct Slot
    {
        size_t hash = 0;
        qsizetype row = -1;
    };

    static size_t hashOf(QStringView id);
    size_t position(QStringView id, size_t hash) const;

    const RoomList &m_rows;
    std::vector<Slot> m_slots;
};
