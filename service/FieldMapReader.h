#pragma once

#include "core/RoomRow.h"
#include "core/Tables.h"

#include <QStringList>

#include <vector>

class Reply;
class WorkGrid;

// The one way every table-driven reader takes its fields out of a work grid: find each Key among
// the grid's field names (a later column of the same name wins), then read the records in one of
// four modes. Entries whose Key the grid lacks are skipped. The columns belong to one read: the
// tables never change, so a read cannot see the columns of another reply.

// The grid column of each entry, in map order; -1 where the grid lacks the Key. Exposed for readers
// that only need the columns.
std::vector<int> fieldColumns(const FieldMapEntry *map, const WorkGrid &grid);

// New rows: one RoomRow of empty texts per record, appended to target, and when copy is given, the
// same rows appended to it too (sharing their texts).
void readFieldMapNewRows(const FieldMapEntry *map, const WorkGrid &grid, RoomList &target, RoomList *copy = nullptr);
// New rows read straight from the records under root of the reply, as from its grid but without
// making one.
void readFieldMapNewRows(const FieldMapEntry *map, const Reply &reply, const QString &root, RoomList &target,
                         RoomList *copy = nullptr);
// One row: record 1 only, into row; fields whose key is absent keep their value.
void readFieldMapOneRow(const FieldMapEntry *map, const WorkGrid &grid, RoomRow &row);
// Put: appends slotCount empty texts to out (-1: highest Index + 1), then every record writes its
// values into its slots, so the last record's values remain.
void readFieldMapPut(const FieldMapEntry *map, const WorkGrid &grid, QStringList &out, int slotCount = -1);
// Add: appends the value of every found entry, record by record, in map order.
void readFieldMapAdd(const FieldMapEntry *map, const WorkGrid &grid, QStringList &out);
