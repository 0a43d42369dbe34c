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
// The map's entries that write a field of a new row, in map order.
template <typename Add> void forEachRowField(const FieldMapEntry *map, Add add)
{
    for (const FieldMapEntry *e = map; !e->Key.isEmpty(); ++e) {
        if (e->Index >= 0 && e->Index < RoomRow::FieldCount)
            add(*e);
    }
}

// The texts of a row follow each other in memory, RoomRow::FieldCount apart from row to row.
static_assert(sizeof(RoomRow) == RoomRow::FieldCount * sizeof(QString));
} // namespace

void readFieldMapNewRows(FieldMapEntry *map, const WorkGrid &grid, RoomList &target)
{
    matchFieldMap(map, grid);
    if (grid.rowCount() < 2)
        return;
    const qsizetype first = target.size();
    target.resize(first + grid.rowCount() - 1);
    std::vector<int> columns;
    std::vector<QString *> targets;
    RoomRow *rows = target.data() + first;
    forEachRowField(map, [&](const FieldMapEntry &e) {
        if (e.GridCol < 0)
            return;
        columns.push_back(e.GridCol);
        targets.push_back(&(*rows)[e.Index]);
    });
    grid.readColumns(columns, targets, RoomRow::FieldCount);
}

void readFieldMapNewRows(FieldMapEntry *map, const Reply &reply, const QString &root, RoomList &target)
{
    resetFieldMap(map);
    const qsizetype records = reply.recordCount(root);
    if (records < 1)
        return;
    const qsizetype first = target.size();
    target.resize(first + records);
    QStringList keys;
    std::vector<QString *> targets;
    RoomRow *rows = target.data() + first;
    forEachRowField(map, [&](const FieldMapEntry &e) {
        keys.append(e.Key);
        targets.push_back(&(*rows)[e.Index]);
    });
    reply.readColumns(root, keys, targets, RoomRow::FieldCount);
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
