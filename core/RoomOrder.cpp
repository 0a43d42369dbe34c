#include "core/RoomOrder.h"

#include "core/RowMoves.h"
#include "core/Tables.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>
#include <vector>

namespace {
// The text a row is ordered by for one key of defCmp: an empty text stands in as "Z" or as a
// character after every kana, so empty values sort last.
inline std::u16string_view listKeyText(const RoomRow &row, const SortKey &key)
{
    // Plain arrays: read for both rows of every tie, with nothing to set up first.
    static constexpr char16_t kEmptyAsZ[] = u"Z";
    static constexpr char16_t kEmptyAsLast[] = u"\u9ED1";
    const QString &text = row[key.Index];
    if (text.isEmpty()) {
        if (key.Order == SortOrder::EmptyAsZ)
            return std::u16string_view(kEmptyAsZ, 1);
        if (key.Order == SortOrder::EmptyLast)
            return std::u16string_view(kEmptyAsLast, 1);
    }
    return std::u16string_view(reinterpret_cast<const char16_t *>(text.constData()), size_t(text.size()));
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

// The first units of a text from the given one on, big-endian and zero-padded into the parts
// from first on, so that integer comparisons order two texts whenever they differ there (a shorter
// text's padding sorts before any unit; equal prefixes fall back to the texts themselves).
void putUnits(std::u16string_view text, RoomSortKey &key, int first)
{
    const size_t n = std::min<size_t>(text.size(), size_t(3 - first) * 4);
    for (size_t i = 0; i < n; ++i)
        key.part[size_t(first) + i / 4] |= uint64_t(text[i]) << (48 - 16 * (i % 4));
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

RoomSortKey ListSortKey(const RoomRow &row)
{
    RoomSortKey key;
    const SortKey &first = defCmp[0];
    if (first.Index == -1 || first.Order == 0)
        return key;
    putUnits(listKeyText(row, first), key, 0);
    if (first.Order < 0) {
        for (uint64_t &part : key.part)
            part = ~part; // descending
    }
    return key;
}

RoomSortKey BMSortKey(const RoomRow &row)
{
    RoomSortKey key;
    key.part[0] = uint64_t(kindPosition(row));
    const QString &name = row[RoomRow::Name];
    putUnits(std::u16string_view(reinterpret_cast<const char16_t *>(name.constData()), size_t(name.size())), key, 1);
    return key;
}

void sortRooms(RoomList &rows, RoomKeyOf keyOf, RoomCompare compare)
{
    // Sorts positions, then moves each row once: a row is sixteen texts, too heavy to shuffle. The
    // keys kept with the positions settle most comparisons without reaching into the rows.
    if (rows.size() < 2)
        return;
    constexpr std::ptrdiff_t kShortRun = 16;
    struct Entry
    {
        RoomSortKey key;
        qsizetype row;
    };
    const RoomList &view = rows;
    std::vector<Entry> entries;
    entries.reserve(size_t(rows.size()));
    for (qsizetype r = 0; r < view.size(); ++r)
        entries.push_back(Entry{keyOf(view[r]), r});
    // By the keys alone first, then each run of equal keys by the comparison: the same order as
    // comparing keys then rows throughout, but a row is reached only when its key has a twin.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.key < b.key; });
    // The runs of equal keys, found first so that the rows of a later run can be asked for while
    // one is ordered: tied rows lie anywhere in the list.
    std::vector<std::pair<size_t, size_t>> runs;
    for (size_t begin = 0; begin < entries.size();) {
        size_t end = begin + 1;
        while (end < entries.size() && entries[end].key == entries[begin].key)
            ++end;
        if (end - begin > 1)
            runs.emplace_back(begin, end);
        begin = end;
    }
    const auto before = [&view, compare](const Entry &a, const Entry &b) {
        return compare(view[a.row], view[b.row]) < 0;
    };
    const auto askForRows = [&](size_t k) {
        if (k >= runs.size())
            return;
        const auto [first, last] = runs[k];
        for (size_t i = first; i < last && i < first + size_t(kShortRun); ++i)
            askForRow(view[entries[i].row]);
    };
    constexpr size_t kRunsAhead = 4;
    for (size_t k = 0; k < kRunsAhead; ++k)
        askForRows(k);
    for (size_t k = 0; k < runs.size(); ++k) {
        askForRows(k + kRunsAhead);
        const auto run = entries.begin() + std::ptrdiff_t(runs[k].first);
        const auto end = entries.begin() + std::ptrdiff_t(runs[k].second);
        if (end - run > kShortRun) {
            std::stable_sort(run, end, before); // e.g. a list whose first key is empty throughout
        } else {
            // Most runs are a pair or so: insertion, which keeps equal rows in their order.
            for (auto i = run + 1; i < end; ++i) {
                const Entry held = *i;
                auto j = i;
                for (; j != run && before(held, *(j - 1)); --j)
                    *j = *(j - 1);
                *j = held;
            }
        }
    }
    std::vector<qsizetype> order(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        order[i] = entries[i].row;
    moveInOrder(rows, order);
}
