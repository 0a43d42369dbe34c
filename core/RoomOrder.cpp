#include "core/RoomOrder.h"

#include "core/Tables.h"

#include <algorithm>

int CompareLists(const RoomRow &left, const RoomRow &right)
{
    static const QString kEmptyAsZ = QStringLiteral("Z");
    static const QString kEmptyAsLast = QStringLiteral("\u9ED1");
    for (const SortKey *key = defCmp; key->Index != -1; ++key) {
        QString x = left[key->Index];
        QString y = right[key->Index];
        if (key->Order == 2 || key->Order == 3) {
            const QString &substitute = key->Order == 2 ? kEmptyAsZ : kEmptyAsLast;
            if (x.isEmpty())
                x = substitute;
            if (y.isEmpty())
                y = substitute;
        }
        const int c = QString::compare(x, y, Qt::CaseSensitive);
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
    std::stable_sort(rows.begin(), rows.end(),
                     [compare](const RoomRow &a, const RoomRow &b) { return compare(a, b) < 0; });
}
