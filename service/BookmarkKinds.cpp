#include "service/BookmarkKinds.h"

int refusedKindRow(const KindNames &names)
{
    for (int i = 0; i < kKindCount; ++i) {
        const QString &t = names[size_t(i)];
        if (t.isEmpty())
            return i + 1;
        for (int earlier = 0; earlier < i; ++earlier) {
            if (names[size_t(earlier)] == t)
                return i + 1;
        }
        for (int k = 0; k < kKindCount; ++k) {
            if (k != i && g_BMKind[k] == t)
                return i + 1;
        }
    }
    return 0;
}

void applyKindNames(RoomList &bookmarks, const KindNames &names)
{
    for (int k = 0; k < kKindCount; ++k) {
        const QString old = g_BMKind[k];
        const QString &name = names[size_t(k)];
        for (RoomRow &b : bookmarks) {
            if (b[RoomRow::Kind] == old)
                b[RoomRow::Kind] = name;
        }
        g_BMKind[k] = name;
    }
}
