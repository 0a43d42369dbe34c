#include "service/ListWidth.h"

#include "core/Tables.h"
#include "service/Cp932Length.h"
#include "service/RoomDisplay.h"

#include <vector>

namespace {
int entryColumn(const ListColumnEntry &e, ListViewKind view)
{
    return view == ListViewKind::Rooms ? e.ListCol : e.BkCol;
}
} // namespace

void matchListColumns(ListViewKind view, const QStringList &captions)
{
    for (ListColumnEntry *e = defListView; !e->Caption.isEmpty(); ++e) {
        int &column = view == ListViewKind::Rooms ? e->ListCol : e->BkCol;
        column = -1;
        for (int c = 0; c < captions.size(); ++c) {
            if (captions[c] == e->Caption)
                column = c;
        }
    }
}

QStringList measureColumns(ListViewKind view, const RoomList &rows, const RoomDisplay *display, int columnCount)
{
    struct Measured
    {
        ListColumnEntry *entry;
        int length;    // of the longest text so far
        qsizetype row; // whose text it is; -1: the caption
    };
    std::vector<Measured> measured;
    for (ListColumnEntry *e = defListView; !e->Caption.isEmpty(); ++e) {
        if (entryColumn(*e, view) == -1)
            e->Longest.clear();
        else
            measured.push_back(Measured{e, cp932Length(e->Caption), -1});
    }
    // Row by row, every column at once: a row's texts lie together, so each row is fetched once.
    // Only the longest text is built, at the end; the others are measured.
    const bool shown = view == ListViewKind::Rooms && display;
    constexpr qsizetype kAhead = 4;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        // A sorted list's texts lie wherever their records were read: ask for a later row's texts
        // while this one is measured, instead of waiting for each in turn.
        if (r + kAhead < rows.size()) {
            for (const Measured &m : measured)
                __builtin_prefetch(rows[r + kAhead][m.entry->Index].constData());
        }
        const RoomRow &row = rows[r];
        for (Measured &m : measured) {
            const int field = m.entry->Index;
            const int n = shown ? display->textLength(row, field) : cp932Length(row[field]);
            if (n > m.length) {
                m.length = n;
                m.row = r;
            }
        }
    }
    QStringList item(columnCount);
    for (const Measured &m : measured) {
        ListColumnEntry &e = *m.entry;
        if (m.row < 0)
            e.Longest = e.Caption;
        else
            e.Longest = shown ? display->text(rows[m.row], e.Index) : rows[m.row][e.Index];
        const int column = entryColumn(e, view);
        if (column >= 0 && column < columnCount)
            item[column] = e.Longest;
    }
    return item;
}
