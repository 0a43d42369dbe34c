#include "core/RowMoves.h"

#include <cstring>

// Rows are relocatable (see RoomRow.h), so moving one as bytes is moving it.
void moveInOrder(RoomList &rows, const std::vector<qsizetype> &order)
{
    RoomRow *data = rows.data();
    std::vector<bool> placed(order.size(), false);
    alignas(RoomRow) unsigned char held[sizeof(RoomRow)];
    constexpr int kAhead = 4;
    for (size_t start = 0; start < order.size(); ++start) {
        if (placed[start] || size_t(order[start]) == start) {
            placed[start] = true;
            continue;
        }
        std::memcpy(held, static_cast<void *>(data + start), sizeof(RoomRow));
        size_t to = start;
        // The rows of a cycle lie anywhere: ask for a few further along it while one is moved.
        size_t ahead = start;
        for (int k = 0; k < kAhead; ++k) {
            ahead = size_t(order[ahead]);
            askForRow(data[ahead]);
        }
        for (;;) {
            placed[to] = true;
            const size_t from = size_t(order[to]);
            if (from == start)
                break;
            ahead = size_t(order[ahead]);
            askForRow(data[ahead]);
            std::memcpy(static_cast<void *>(data + to), static_cast<const void *>(data + from), sizeof(RoomRow));
            to = from;
        }
        std::memcpy(static_cast<void *>(data + to), held, sizeof(RoomRow));
    }
}
