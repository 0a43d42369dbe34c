#pragma once

#include "core/RoomRow.h"

// Order of every room list: newest live start first, then next live, event start, event end,
// broadcaster name, room name (descending). Negative: left first.
int CompareLists(const RoomRow &left, const RoomRow &right);

// Order of the bookmark sort command: by kind slot, then display name.
int CompareBMLists(const RoomRow &left, const RoomRow &right);

// Stable sort of a room list with one of the comparators above. With CompareLists, each row's first
// key is read once up front and only rows equal there are compared in full.
void sortRooms(RoomList &rows, int (*compare)(const RoomRow &, const RoomRow &));
