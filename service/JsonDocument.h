#pragma once

// Internal to Reply and WorkGrid: the parsed document and the cell storage of a grid.

#include "service/WorkGrid.h"

#include <QByteArray>

#include <simdjson.h>

#include <algorithm>
#include <memory>
#include <vector>

struct JsonDocument
{
    JsonDocument();
    ~JsonDocument(); // hands the document's buffers to the next reply of this thread
    JsonDocument(const JsonDocument &) = delete;
    JsonDocument &operator=(const JsonDocument &) = delete;

    QByteArray bytes; // holds the parser's padding past its end
    std::unique_ptr<simdjson::dom::document> document;
    simdjson::dom::element root;
};

// Only the members a record has are stored, so a reply whose records each name other members
// costs what it holds, not records x every column.
struct WorkGrid::Data
{
    struct Cell
    {
        int col;
        simdjson::dom::element value;
    };

    QStringList names;
    int columns = 0;
    int records = 0;
    // Record r (0 = first) holds cells[rowStart[r], rowStart[r + 1]), in column order, one per column.
    std::vector<Cell> cells;
    std::vector<size_t> rowStart{0};

    // The cell of a record in a column, null when the record has no such member.
    const Cell *find(int record, int col) const
    {
        const Cell *begin = cells.data() + rowStart[size_t(record)];
        const Cell *end = cells.data() + rowStart[size_t(record) + 1];
        if (end - begin == columns)
            return begin + col; // every column present: the column is the position
        const Cell *at = std::lower_bound(begin, end, col, [](const Cell &c, int v) { return c.col < v; });
        return at != end && at->col == col ? at : nullptr;
    }
};
