#pragma once

// Fast path. Guarded by bench/bench_fill.cpp (BM_WholeFill) for speed and by tests/unit/tst_roomorder.cpp
// (sortIsStable, sortAgreesWithItsComparison) for the order it leaves.

#include "core/RoomRow.h"

#include <vector>

// Puts row order[i] at position i; order is a permutation of the rows' positions. Each row is
// moved once as plain bytes along the cycles of the permutation, without touching its texts.
void moveInOrder(RoomList &rows, const std::vector<qsizetype> &order);

// Asks for a row's bytes ahead of its use: rows taken out of their order otherwise each wait on
// memory in turn.
inline void askForRow(const RoomRow &row)
{
    const char *bytes = reinterpret_cast<const char *>(&row);
    for (size_t at = 0; at < sizeof(RoomRow); at += 64)
        __builtin_prefetch(bytes + at);
}
