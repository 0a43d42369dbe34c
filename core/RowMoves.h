#pragma once

// Fast path. Guarded by bench/bench_click.cpp (BM_WholeClick) for speed and by tests/unit/tst_roomorder.cpp
// (sortIsStable, sortAgreesWithItsComparison) for the order it leaves.

#include "core/RoomRow.h"

#include <cstdint>
#include <vector>

// Puts row order[i] at position i; order is a permutation of the rows' positions. Each row is
// moved once as plain bytes along the cycles of the permutation, without touching its texts.
void moveInOrder(RoomList &rows, const std::vector<qsizetype> &order);

// Asks for a row's bytes ahead of its use: rows taken out of their order otherwise each wait on
// memory in turn. A row need not start a cache line: every line from its first byte to its last.
inline void askForRow(const RoomRow &row)
{
    constexpr uintptr_t kLine = 64;
    const uintptr_t first = reinterpret_cast<uintptr_t>(&row) & ~(kLine - 1);
    const uintptr_t last = reinterpret_cast<uintptr_t>(&row) + sizeof(RoomRow) - 1;
    for (uintptr_t at = first; at <= last; at += kLine)
        __builtin_prefetch(reinterpret_cast<const void *>(at));
}
