#include "service/FieldMapReader.h"

#include "service/Reply.h"
#include "service/WorkGrid.h"

#include <vector>

void resetFieldMap(FieldMapEntry *map)
{
    for (; !map->Key.isEmpty(); ++map)
        map->GridCol = -1;
}

void matchFieldMap(FieldMapEntry *map, const WorkGrid &grid)
{
    resetFieldMap(map);
    const QStringList &names = grid.fieldNames();
    for (int c = 0; c < names.size(); ++c) {
        for (FieldMapEntry *e = map; !e->Key.isEmpty(); ++e) {
            if (e->Key == names.at(c))
                e->GridCol = c;
        }
    }
}

namespace {
// The texts of a row follow each other in memory, RoomRow::FieldCount apart from row to row.
static_assert(sizeof(RoomRow) == RoomRow::FieldCount * sizeof(QString));

// The entries that fill a field of a new row, in map order; only those found in the grid when asked.
std::vector<const FieldMapEntry *> rowEntries(const FieldMapEntry *map, bool foundOnly)
{
    std::vector<const FieldMapEntry *> entries;
    for (const FieldMapEntry *e = map; !e->Key.isEmpty(); ++e) {
        if (e->Index >= 0 && e->Index < RoomRow::FieldCount && (!foundOnly || e->GridCol >= 0))
            entries.push_back(e);
    }
    return entries;
}

// Room for `records` new rows in target (and copy), and where the entries write in them: every
// entry's field in target, then in copy.
std::vector<QString *> newRowTargets(const std::vector<const FieldMapEntry *> &entries, qsizetype records,
                                     RoomList &target, RoomList *copy)
{
    std::vector<QString *> targets;
    for (RoomList *list : {&target, copy}) {
        if (!list)
            continue;
        const qsizetype first = list->size();
        list->resize(first + records);
        RoomRow *rows = list->data() + first;
        for (const FieldMapEntry *e : entries)
            targets.push_back(&(*rows)[e->Index]);
    }
    return targets;
}
} // namespace

void readFieldMapNewRows(FieldMapEntry *map, const WorkGrid &grid, RoomList &target, RoomList *copy)
{
    matchFieldMap(map, grid);
    if (grid.rowCount() < 2)
        return;
    const std::vector<const FieldMapEntry *> entries = rowEntries(map, true);
    std::vector<int> columns;
    for (const FieldMapEntry *e : entries)
        columns.push_back(e->GridCol);
    grid.readColumns(columns, newRowTargets(entries, grid.rowCount() - 1, target, copy), RoomRow::FieldCount);
}

void readFieldMapNewRows(FieldMapEntry *map, const Reply &reply, const QString &root, RoomList &target, RoomList *copy)
{
    resetFieldMap(map);
    const qsizetype records = reply.recordCount(root);
    if (records < 1)
        return;
    const std::vector<const FieldMapEntry *> entries = rowEntries(map, false);
    QStringList keys;
    for (const FieldMapEntry *e : entries)
        keys.append(e->Key);
    reply.readColumns(root, keys, newRowTargets(entries, records, target, copy), RoomRow::FieldCount);
}

void readFieldMapOneRow(FieldMapEntry *map, const WorkGrid &grid, RoomRow &row)
{
    matchFieldMap(map, grid);
    if (grid.rowCount() < 2)
        return;
    for (const FieldMapEntry *e = map; !e->Key.isEmpty(); ++e) {
        if (e->GridCol >= 0 && e->Index >= 0 && e->Index < RoomRow::FieldCount)
            row[e->Index] = grid.cell(e->GridCol, 1);
    }
}

void readFieldMapPut(FieldMapEntry *map, const WorkGrid &grid, QStringList &out, int slotCount)
{
    matchFieldMap(map, grid);
    if (slotCount < 0) {
        slotCount = 0;
        for (const FieldMapEntry *e = map; !e->Key.isEmpty(); ++e)
            slotCount = std::max(slotCount, e->Index + 1);
    }
    const qsizetype base = out.size();
    for (int i = 0; i < slotCount; ++i)
        out.append(QString());
    for (int r = 1; r < grid.rowCount(); ++r) {
        for (const FieldMapEntry *e = map; !e->Key.isEmpty(); ++e) {
            if (e->GridCol >= 0 && e->Index >= 0 && e->Index < slotCount)
                out[base + e->Index] = grid.cell(e->GridCol, r);
        }
    }
}

void readFieldMapAdd(FieldMapEntry *map, const WorkGrid &grid, QStringList &out)
{
    matchFieldMap(map, grid);
    for (int r = 1; r < grid.rowCount(); ++r) {
        for (const FieldMapEntry *e = map; !e->Key.isEmpty(); ++e) {
            if (e->GridCol >= 0)
                out.append(grid.cell(e->GridCol, r));
        }
    }
}
