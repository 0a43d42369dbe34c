#pragma once

// Fast path. Guarded by bench/bench_click.cpp (BM_WholeClick) for
// speed and by tests/unit/tst_workgrid.cpp (conversion: member order and union across records) for
// the columns it picks.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Key equality without a library call: keys are short and compared once per member.
inline bool sameKey(const std::string &a, std::string_view b)
{
    const size_t n = a.size();
    if (n != b.size())
        return false;
    const char *x = a.data();
    const char *y = b.data();
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t u, v;
        std::memcpy(&u, x + i, 8);
        std::memcpy(&v, y + i, 8);
        if (u != v)
            return false;
    }
    for (; i < n; ++i) {
        if (x[i] != y[i])
            return false;
    }
    return true;
}
