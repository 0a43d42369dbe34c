#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class Reply;
class WorkGrid;
using WorkGridPtr = std::shared_ptr<const WorkGrid>;

// The part of one reply under a root element as a table of texts: row 0 holds the field names in
// the reply's member order, rows 1 to the last one record each. Cells are turned into text only
// when asked for, so a reader that takes nine columns of a wide reply pays for nine.
class WorkGrid
{
public:
    // The grid before any request: row 0 only, no column.
    WorkGrid();
    ~WorkGrid();
    WorkGrid(const WorkGrid &) = delete;
    WorkGrid &operator=(const WorkGrid &) = delete;

    int rowCount() const;    // 1 + number of records
    int columnCount() const; // number of field names
    // Text of a cell; row 0 gives the field names. Outside the grid: empty.
    QString cell(int col, int row) const;

    // The texts of some columns of every record, as cell() gives them: column columns[i] of record
    // r (1 = first) goes to targets[i][(r - 1) * stride], a null text until then (as in new rows);
    // of two columns with one target the later one is read. The new texts of one record share one
    // block of memory, so a wide read costs one allocation per record instead of one per cell.
    // targets may hold several copies of the list one after another (k * columns.size() + i): every
    // copy gets the same texts, shared.
    void readColumns(const std::vector<int> &columns, const std::vector<QString *> &targets, qsizetype stride) const;
    const QStringList &fieldNames() const;
    // Number of elements of a record's array value (row 1 = first record); 0 for any other cell.
    qsizetype arraySize(int col, int row) const;

    bool nestedElements() const { return m_nested; }
    // The reply the grid was read from; null for the grid before any request.
    const std::shared_ptr<const Reply> &reply() const { return m_reply; }

    struct Data;

private:
    friend class Reply;
    WorkGrid(std::shared_ptr<const Reply> reply, bool nested, std::unique_ptr<Data> data);

    std::shared_ptr<const Reply> m_reply;
    bool m_nested = true;
    std::unique_ptr<Data> m_data;
};
