#include "service/WorkGrid.h"

#include "service/ColumnTexts.h"
#include "service/JsonDocument.h"
#include "service/Reply.h"

using simdjson::dom::element_type;

WorkGrid::WorkGrid() : m_data(std::make_unique<Data>()) {}

WorkGrid::WorkGrid(std::shared_ptr<const Reply> reply, bool nested, std::unique_ptr<Data> data)
    : m_reply(std::move(reply)), m_nested(nested), m_data(std::move(data))
{}

WorkGrid::~WorkGrid() = default;

int WorkGrid::rowCount() const
{
    return m_data->records + 1;
}

int WorkGrid::columnCount() const
{
    return m_data->columns;
}

const QStringList &WorkGrid::fieldNames() const
{
    return m_data->names;
}

qsizetype WorkGrid::arraySize(int col, int row) const
{
    if (col < 0 || col >= m_data->columns || row < 1 || row > m_data->records)
        return 0;
    const Data::Cell *c = m_data->find(row - 1, col);
    if (!c || c->value.type() != element_type::ARRAY)
        return 0;
    return qsizetype(c->value.get_array().value_unsafe().size());
}

QString WorkGrid::cell(int col, int row) const
{
    if (col < 0 || col >= m_data->columns || row < 0 || row > m_data->records)
        return QString();
    if (row == 0)
        return m_data->names.at(col);
    const Data::Cell *c = m_data->find(row - 1, col);
    return c ? jsonCellText(c->value) : QString();
}

void WorkGrid::readColumns(const std::vector<int> &columns, const std::vector<QString *> &targets,
                           qsizetype stride) const
{
    ColumnTexts texts(columns.size(), targets);
    for (int r = 0; r < m_data->records; ++r) {
        for (size_t i = 0; i < columns.size(); ++i) {
            if (columns[i] < 0 || columns[i] >= m_data->columns)
                continue;
            if (const Data::Cell *cell = m_data->find(r, columns[i]))
                texts.give(i, cell->value);
        }
        texts.write(qsizetype(r) * stride);
    }
}
