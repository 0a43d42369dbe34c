#pragma once

// Internal to the grid and reply readers. Fast path: guarded by bench/bench_fill.cpp (BM_WholeFill)
// for speed and by tests/unit/tst_workgrid.cpp for the texts it gives.

#include "service/RecordTextBlock.h"

#include <QString>

#include <simdjson.h>

#include <string_view>
#include <vector>

// The texts of some columns of a run of records, as jsonCellText gives them, record by record. The
// new texts of one record share one block of memory, and a value equal to the one above it in its
// column shares that text, so a wide read costs about one allocation per record.
class ColumnTexts
{
public:
    explicit ColumnTexts(size_t columns) : m_columns(columns) {}

    // The value of column i in the record being read; a column given no value reads empty.
    void give(size_t i, simdjson::dom::element value)
    {
        m_columns[i].given = true;
        m_columns[i].value = value;
    }
    // Writes the record's text of column i to targets[i][offset], in column order (of two columns
    // writing one text the later wins), then starts the next record.
    void write(const std::vector<QString *> &targets, qsizetype offset);

private:
    enum class Plan : unsigned char
    {
        Empty,  // no value: an empty text
        Same,   // the value above in the column: its text
        Text,   // a string into the record's block
        Number, // an integer into the record's block
        Other,  // made on its own
    };
    struct Column
    {
        bool given = false;
        simdjson::dom::element value;
        Plan plan = Plan::Empty;
        std::string_view string; // of this record, when a string
        qint64 integer = 0;      // of this record, when an integer
        // The last value made in this column.
        simdjson::dom::element_type kind = simdjson::dom::element_type::NULL_VALUE;
        std::string_view text;
        qint64 number = 0;
        // Where its text went. Another column writing the same text may have written over it
        // since, but then that column writes this record's text again too.
        const QString *made = nullptr;
        RecordTextBlock::Part part; // this record's new text
    };
    std::vector<Column> m_columns;
};

// Text of one value as the grid shows it.
QString jsonCellText(simdjson::dom::element value);
