#pragma once

// Fast path. Guarded by bench/bench_roomlist.cpp (BM_SortCompareLists_10k) and
// bench/bench_onlive.cpp (BM_Stage5_Sort) for speed and by tests/unit/tst_roomorder.cpp
// (sortIsStable, sortAgreesWithItsComparison) for the order it leaves.

#include "core/RoomRow.h"

#include <vector>

// Puts row order[i] at position i; order is a permutation of the rows' positions. Each row is
// moved once as plain bytes along the cycles of the permutation, without touching its texts.
void moveInOrder(RoomList &rows, const std::vector<qsizetype> &order);
