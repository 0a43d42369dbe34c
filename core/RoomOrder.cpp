#include "core/RoomOrder.h"

#include "core/Tables.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace {
// The text a row is ordered by for one key of defCmp: an empty text stands in as "Z" or as a
// character after every kana, so empty values sort last.
std::u16string_view listKeyText(const RoomRow &row, const SortKey &key)
{
    static const QString kEmptyAsZ = QStringLiteral("Z");
    static const QString kEmptyAsLast = QStringLiteral("\u9ED1");
    const QString *text = &row[key.Index];
    if (text->isEmpty() && (key.Order == 2 || key.Order == 3))
        text = key.Order == 2 ? &kEmptyAsZ : &kEmptyAsLast;
    return std::u16string_view(reinterpret_cast<const char16_t *>(text->constData()), size_t(text->size()));
}

// Ordinal by UTF-16 code unit, as QString::compare(CaseSensitive); equal runs are skipped four
// units at a time, since the keys (times, names) often share long prefixes.
int compareUnits(std::u16string_view x, std::u16string_view y)
{
    const size_t n = std::min(x.size(), y.size());
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        uint64_t u, v;
        std::memcpy(&u, x.data() + i, 8);
        std::memcpy(&v, y.data() + i, 8);
        if (u != v)
            break;
    }
    for (; i < n; ++i) {
        if (x[i] != y[i])
            return x[i] < y[i] ? -1 : 1;
    }
    return x.size() < y.size() ? -1 : (x.size() > y.size() ? 1 : 0);
}

// Puts row order[i] at position i. Rows are relocatable (see RoomRow.h), so each is moved once as
// plain bytes along the cycles of the permutation, without touching its sixteen texts.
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

// The first twelve code units of a text, big-endian and zero-padded, so that three integer
// comparisons order two texts whenever they differ there (a shorter text's padding sorts before
// any unit; equal prefixes fall back to the texts themselves).
struct UnitPrefix
{
    uint64_t part[3] = {0, 0, 0};

    explicit UnitPrefix(std::u16string_view text)
    {
        const size_t n = std::min<size_t>(text.size(), 12);
        for (size_t i = 0; i < n; ++i)
            part[i / 4] |= uint64_t(text[i]) << (48 - 16 * (i % 4));
    }
    int compare(const UnitPrefix &other) const
    {
        for (int i = 0; i < 3; ++i) {
            if (part[i] != other.part[i])
                return part[i] < other.part[i] ? -1 : 1;
        }
        return 0;
    }
};

struct SortEntry
{
    UnitPrefix first; // of the first key
    qsizetype row;
};

void sortByListKeys(const RoomList &rows, std::vector<qsizetype> &order)
{
    // The first key's leading units kept with each entry settle most comparisons without reaching
    // into the rows; the rest (equal there) go to CompareLists itself.
    if (defCmp[0].Index == -1)
        return;
    std::vector<SortEntry> entries;
    entries.reserve(order.size());
    for (size_t r = 0; r < order.size(); ++r)
        entries.push_back(SortEntry{UnitPrefix(listKeyText(rows[qsizetype(r)], defCmp[0])), qsizetype(r)});
    const int firstOrder = defCmp[0].Order;
    std::stable_sort(entries.begin(), entries.end(), [&rows, firstOrder](const SortEntry &a, const SortEntry &b) {
        const int c = a.first.compare(b.first);
        if (c != 0)
            return (c > 0 ? firstOrder : -firstOrder) < 0;
        return CompareLists(rows[a.row], rows[b.row]) < 0;
    });
    for (size_t i = 0; i < entries.size(); ++i)
        order[i] = entries[i].row;
}
} // namespace

int CompareLists(const RoomRow &left, const RoomRow &right)
{
    for (const SortKey *key = defCmp; key->Index != -1; ++key) {
        const int c = compareUnits(listKeyText(left, *key), listKeyText(right, *key));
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
    if (rows.size() < 2)
        return;
    std::vector<qsizetype> order(size_t(rows.size()));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = qsizetype(i);
    const RoomList &view = rows;
    if (compare == CompareLists) {
        sortByListKeys(view, order);
    } else {
        std::stable_sort(order.begin(), order.end(),
                         [&view, compare](qsizetype a, qsizetype b) { return compare(view[a], view[b]) < 0; });
    }
    moveInOrder(rows, order);
}
