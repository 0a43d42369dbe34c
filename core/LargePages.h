#pragma once

#include <cstddef>
#include <cstdint>

#include <sys/mman.h>

// Touching fresh memory 4 KB at a time costs more than filling it; memory in whole 2 MB stretches
// can be backed by large pages where the system offers them.
constexpr std::size_t kLargePage = 2 * 1024 * 1024;

// Asks for large pages under the whole 2 MB stretches of [data, data + size); a system that offers
// none leaves the memory as it was.
inline void adviseLargePages(void *data, std::size_t size)
{
    const std::uintptr_t begin = (std::uintptr_t(data) + kLargePage - 1) & ~std::uintptr_t(kLargePage - 1);
    const std::uintptr_t end = (std::uintptr_t(data) + size) & ~std::uintptr_t(kLargePage - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}
