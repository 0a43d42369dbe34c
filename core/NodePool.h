#pragma once

// Fast path, moved by bench/bench_start.cpp (the big folder's start) and guarded by
// tests/unit/tst_sortedrows.cpp (random edits against a plain stable sort).

#include "core/LargePages.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

// The chunks and the free nodes behind every copy of one NodePool.
class NodeArena
{
public:
    static constexpr std::size_t kChunk = kLargePage;

    NodeArena() = default;
    NodeArena(const NodeArena &) = delete;
    NodeArena &operator=(const NodeArena &) = delete;
    ~NodeArena()
    {
        while (chunks) {
            void *next = *static_cast<void **>(chunks);
            std::free(chunks);
            chunks = next;
        }
    }

    bool owns(std::size_t size) const { return size == served; }

    // A node of this size, or none when the pool serves another size or no chunk can be had.
    void *take(std::size_t size)
    {
        if (served == 0) {
            served = size;
            nodeSize =
                (std::max(size, sizeof(void *)) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
        }
        if (size != served)
            return nullptr;
        if (freed) {
            void *p = freed;
            freed = *static_cast<void **>(p);
            return p;
        }
        // sizes, not pointers: before the first chunk both are null, and null + n is undefined
        if (std::size_t(end - next) < nodeSize) {
            void *chunk = std::aligned_alloc(kChunk, kChunk);
            if (!chunk)
                return nullptr;
            adviseLargePages(chunk, kChunk);
            *static_cast<void **>(chunk) = chunks; // the chunks' own list, in their first node
            chunks = chunk;
            next = static_cast<char *>(chunk) + nodeSize;
            end = static_cast<char *>(chunk) + kChunk;
        }
        void *p = next;
        next += nodeSize;
        return p;
    }
    void give(void *p)
    {
        *static_cast<void **>(p) = freed;
        freed = p;
    }

    std::size_t served = 0;   // the one size of node it hands out
    std::size_t nodeSize = 0; // that size, aligned for any type
    void *chunks = nullptr;
    void *freed = nullptr;
    char *next = nullptr;
    char *end = nullptr;
};

// An allocator for the nodes of a long-lived map: single nodes come from 2 MB chunks that the
// system may back with large pages, since touching fresh memory 4 KB at a time costs more than
// filling it; a node given back is reused. Chunks go back to the system with the last copy of the
// allocator. Anything but a single node of the first size asked for is an ordinary allocation.
template <class T> class NodePool
{
public:
    using value_type = T;

    NodePool() : m_arena(std::make_shared<NodeArena>()) {}
    template <class U> NodePool(const NodePool<U> &other) noexcept : m_arena(other.m_arena) {}

    T *allocate(std::size_t n)
    {
        if (n == 1) {
            if (void *p = m_arena->take(sizeof(T)))
                return static_cast<T *>(p);
        }
        return static_cast<T *>(::operator new(n * sizeof(T)));
    }
    void deallocate(T *p, std::size_t n) noexcept
    {
        if (n == 1 && m_arena->owns(sizeof(T)))
            m_arena->give(p);
        else
            ::operator delete(p);
    }

    template <class U> bool operator==(const NodePool<U> &other) const noexcept { return m_arena == other.m_arena; }
    template <class U> bool operator!=(const NodePool<U> &other) const noexcept { return m_arena != other.m_arena; }

private:
    template <class U> friend class NodePool;

    std::shared_ptr<NodeArena> m_arena;
};
