#include "service/FieldMapReader.h"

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

void readFieldMapNewRows(FieldMapEntry *map, const WorkGrid &grid, RoomList &target)
{
    matchFieldMap(map, grid);
    if (grid.rowCount() < 2)
        return;
    std::vector<WorkGrid::Memo> memos(size_t(fieldMapSize(map)));
    for (int r = 1; r < grid.rowCount(); ++r) {
        RoomRow row;
        WorkGrid::Memo *memo = memos.data();
        for (const FieldMapEntry *e = map; !e->Key.isEmpty(); ++e, ++memo) {
            if (e->GridCol >= 0 && e->Index >= 0 && e->Index < RoomRow::FieldCount)
                row[e->Index] = grid.cell(e->GridCol, r, *memo);
        }
        target.append(std::move(row));
    }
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
