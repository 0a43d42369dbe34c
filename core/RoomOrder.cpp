#include "core/RoomOrder.h"

#include "core/Tables.h"

#include <algorithm>
#include <vector>

int CompareLists(const RoomRow &left, const RoomRow &right)
{
    static const QString kEmptyAsZ = QStringLiteral("Z");
    static const QString kEmptyAsLast = QStringLiteral("\u9ED1");
    // References, not copies: this runs n log n times for every list shown.
    for (const SortKey *key = defCmp; key->Index != -1; ++key) {
        const QString *x = &left[key->Index];
        const QString *y = &right[key->Index];
        if (key->Order == 2 || key->Order == 3) {
            const QString *substitute = key->Order == 2 ? &kEmptyAsZ : &kEmptyAsLast;
            if (x->isEmpty())
                x = substitute;
            if (y->isEmpty())
                y = substitute;
        }
        const int c = QString::compare(*x, *y, Qt::CaseSensitive);
        if (c > 0)
            return key->Order;
        if (c < 0)
            return -key->Order;
    }
    return 0;
}

namespace {
int kindPosition(const RoomRow &row)
{
    int position = 0;
    for (int slot = 0; slot < kKindCount; ++slot) {
        if (g_BMKind[slot] == row[RoomRow::Kind])
            position = slot;
    }
    return position;
}
} // namespace

int CompareBMLists(const RoomRow &left, const RoomRow &right)
{
    const int l = kindPosition(left);
    const int r = kindPosition(right);
    if (l != r)
        return l > r ? 1 : -1;
    const int c = QString::compare(left[RoomRow::Name], right[RoomRow::Name], Qt::CaseSensitive);
    return c > 0 ? 1 : (c < 0 ? -1 : 0);
}

void sortRooms(RoomList &rows, int (*compare)(const RoomRow &, const RoomRow &))
{
    // Sorts positions, then moves each row once: a row is sixteen texts, too heavy to shuffle.
    std::vector<qsizetype> order(size_t(rows.size()));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = qsizetype(i);
    std::stable_sort(order.begin(), order.end(),
                     [&rows, compare](qsizetype a, qsizetype b) { return compare(rows[a], rows[b]) < 0; });
    RoomList sorted;
    sorted.reserve(rows.size());
    for (qsizetype i : order)
        sorted.append(std::move(rows[i]));
    rows = std::move(sorted);
}
