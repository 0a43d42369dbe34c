#pragma once

#include "core/RoomRow.h"

#include <compare>
#include <cstdint>

// Order of every room list: newest live start first, then next live, event start, event end,
// broadcaster name, room name (descending). Negative: left first.
int CompareLists(const RoomRow &left, const RoomRow &right);

// Order of the bookmark sort command: by kind slot, then display name.
int CompareBMLists(const RoomRow &left, const RoomRow &right);

// What a sort reads of each row once, up front: three integers compared in turn. A key must agree
// with the comparison it goes with: rows whose keys differ are ordered by the keys alone, rows with
// equal keys by the comparison.
struct RoomSortKey
{
    uint64_t part[3] = {0, 0, 0};
    auto operator<=>(const RoomSortKey &) const = default;
};
using RoomKeyOf = RoomSortKey (*)(const RoomRow &);
using RoomCompare = int (*)(const RoomRow &, const RoomRow &);

// The key of CompareLists: the first twelve code units of the first key of defCmp.
RoomSortKey ListSortKey(const RoomRow &row);
// The key of CompareBMLists: the kind slot and the first eight code units of the display name.
RoomSortKey BMSortKey(const RoomRow &row);

// Stable sort of a room list by a key and the comparison it goes with, e.g.
// sortRooms(rows, ListSortKey, CompareLists).
void sortRooms(RoomList &rows, RoomKeyOf keyOf, RoomCompare compare);
