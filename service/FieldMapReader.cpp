#include "service/FieldMapReader.h"

#include "service/Reply.h"
#include "service/WorkGrid.h"

std::vector<int> fieldColumns(const FieldMapEntry *map, const WorkGrid &grid)
{
    std::vector<int> columns;
    for (const FieldMapEntry *e = map; !e->Key.isEmpty(); ++e)
        columns.push_back(-1);
    const QStringList &names = grid.fieldNames();
    for (int c = 0; c < names.size(); ++c) {
        for (size_t k = 0; k < columns.size(); ++k) {
            if (map[k].Key == names.at(c))
                columns[k] = c;
        }
    }
    return columns;
}

namespace {
// The texts of a row follow each other in memory, RoomRow::FieldCount apart from row to row.
static_assert(sizeof(RoomRow) == RoomRow::FieldCount * sizeof(QString));

bool isRowField(const FieldMapEntry &e)
{
    return e.Index >= 0 && e.Index < RoomRow::FieldCount;
}

// Room for `records` new rows in target (and copy), and where the fields write in them: every
// field in target, then in copy.
std::vector<QString *> newRowTargets(const std::vector<int> &fields, qsizetype records, RoomList &target,
                                     RoomList *copy)
{
    std::vector<QString *> targets;
    for (RoomList *list : {&target, copy}) {
        if (!list)
            continue;
        const qsizetype first = list->size();
        list->resize(first + records);
        RoomRow *rows = list->data() + first;
        for (int field : fields)
            targets.push_back(&(*rows)[field]);
    }
    return targets;
}
} // namespace

void readFieldMapNewRows(const FieldMapEntry *map, const WorkGrid &grid, RoomList &target, RoomList *copy)
{
    if (grid.rowCount() < 2)
        return;
    const std::vector<int> found = fieldColumns(map, grid);
    std::vector<int> columns;
    std::vector<int> fields;
    for (size_t k = 0; k < found.size(); ++k) {
        if (found[k] >= 0 && isRowField(map[k])) {
            columns.push_back(found[k]);
            fields.push_back(map[k].Index);
        }
    }
    grid.readColumns(columns, newRowTargets(fields, grid.rowCount() - 1, target, copy), RoomRow::FieldCount);
}

void readFieldMapNewRows(const FieldMapEntry *map, const Reply &reply, const QString &root, RoomList &target,
                         RoomList *copy)
{
    const qsizetype records = reply.recordCount(root);
    if (records < 1)
        return;
    QStringList keys;
    std::vector<int> fields;
    for (const FieldMapEntry *e = map; !e->Key.isEmpty(); ++e) {
        if (isRowField(*e)) {
            keys.append(e->Key);
            fields.push_back(e->Index);
        }
    }
    reply.readColumns(root, keys, newRowTargets(fields, records, target, copy), RoomRow::FieldCount);
}

void readFieldMapOneRow(const FieldMapEntry *map, const WorkGrid &grid, RoomRow &row)
{
    if (grid.rowCount() < 2)
        return;
    const std::vector<int> columns = fieldColumns(map, grid);
    for (size_t k = 0; k < columns.size(); ++k) {
        if (columns[k] >= 0 && isRowField(map[k]))
            row[map[k].Index] = grid.cell(columns[k], 1);
    }
}

void readFieldMapPut(const FieldMapEntry *map, const WorkGrid &grid, QStringList &out, int slotCount)
{
    const std::vector<int> columns = fieldColumns(map, grid);
    if (slotCount < 0) {
        slotCount = 0;
        for (const FieldMapEntry *e = map; !e->Key.isEmpty(); ++e)
            slotCount = std::max(slotCount, e->Index + 1);
    }
    const qsizetype base = out.size();
    for (int i = 0; i < slotCount; ++i)
        out.append(QString());
    for (int r = 1; r < grid.rowCount(); ++r) {
        for (size_t k = 0; k < columns.size(); ++k) {
            if (columns[k] >= 0 && map[k].Index >= 0 && map[k].Index < slotCount)
                out[base + map[k].Index] = grid.cell(columns[k], r);
        }
    }
}

void readFieldMapAdd(const FieldMapEntry *map, const WorkGrid &grid, QStringList &out)
{
    const std::vector<int> columns = fieldColumns(map, grid);
    for (int r = 1; r < grid.rowCount(); ++r) {
        for (int column : columns) {
            if (column >= 0)
                out.append(grid.cell(column, r));
        }
    }
}
