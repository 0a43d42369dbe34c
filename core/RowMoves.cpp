#include "core/RowMoves.h"

#include <cstring>

// Rows are relocatable (see RoomRow.h), so moving one as bytes is moving it.
void moveInOrder(RoomList &rows, const std::vector<qsizetype> &order)
{
    RoomRow *data = rows.data();
    std::vector<bool> placed(order.size(), false);
    alignas(RoomRow) unsigned char held[sizeof(RoomRow)];
    for (size_t start = 0; start < order.size(); ++start) {
        if (placed[start] || size_t(order[start]) == start) {
            placed[start] = true;
            continue;
        }
        std::memcpy(held, static_cast<void *>(data + start), sizeof(RoomRow));
        size_t to = start;
        for (;;) {
            placed[to] = true;
            const size_t from = size_t(order[to]);
            if (from == start)
                break;
            std::memcpy(static_cast<void *>(data + to), static_cast<const void *>(data + from), sizeof(RoomRow));
            to = from;
        }
        std::memcpy(static_cast<void *>(data + to), held, sizeof(RoomRow));
    }
}
