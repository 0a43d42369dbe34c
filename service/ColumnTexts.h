#pragma once

// Internal to the grid and reply readers. Fast path: guarded by bench/bench_click.cpp (BM_WholeClick)
// for speed and by tests/unit/tst_workgrid.cpp for the texts it gives.

#include "service/RecordTextBlock.h"

#include <QString>

#include <simdjson.h>

#include <string_view>
#include <vector>

// The texts of some columns of a run of records, as jsonCellText gives them, record by record. The
// new texts of one record share one block of memory whose count is set once, so a wide read costs
// one allocation and no atomic operation per record. Each record may go to several lists (copies),
// sharing its texts.
class ColumnTexts
{
public:
    // Column i of copy k of a record goes to targets[k * columns + i][offset] (see write); targets
    // holds columns * copies entries, each a null text until written. Of two columns with one
    // target the later one is read.
    ColumnTexts(size_t columns, const std::vector<QString *> &targets);

    // The value of column i in the record being read; a column given no value reads empty.
    void give(size_t i, simdjson::dom::element value)
    {
        m_columns[i].given = true;
        m_columns[i].value = value;
    }
    // Writes the record's texts to every copy at offset, then starts the next record.
    void write(qsizetype offset);

private:
    enum class Plan : unsigned char
    {
        Empty,  // no value, or a later column has the target: the target stays null
        Text,   // a string into the record's block
        Number, // an integer into the record's block
        Other,  // made on its own
    };
    struct Column
    {
        bool read = true; // false: a later column has the same target
        bool given = false;
        simdjson::dom::element value;
        Plan plan = Plan::Empty;
        RecordTextBlock::Part part; // this record's new text
    };
    std::vector<Column> m_columns;
    const std::vector<QString *> &m_targets;
    int m_copies;
};

// Text of one value as the grid shows it.
QString jsonCellText(simdjson::dom::element value);
