#include "service/WorkGrid.h"

#include "service/JsonDocument.h"
#include "service/Reply.h"

#include <charconv>

using simdjson::dom::element_type;

QString jsonCellText(simdjson::dom::element value)
{
    switch (value.type()) {
    case element_type::STRING: {
        const std::string_view s = value.get_string().value_unsafe();
        return QString::fromUtf8(s.data(), qsizetype(s.size()));
    }
    case element_type::INT64:
        return QString::number(value.get_int64().value_unsafe());
    case element_type::UINT64:
        return QString::number(value.get_uint64().value_unsafe());
    case element_type::DOUBLE: {
        char buffer[32];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, value.get_double().value_unsafe());
        return QString::fromLatin1(buffer, qsizetype(r.ptr - buffer));
    }
    case element_type::BOOL:
        return value.get_bool().value_unsafe() ? QStringLiteral("True") : QStringLiteral("False");
    case element_type::NULL_VALUE:
        return QString();
    case element_type::ARRAY:
    case element_type::OBJECT:
        return QString::fromStdString(simdjson::minify(value));
    }
    return QString();
}

WorkGrid::WorkGrid() : m_data(std::make_unique<Data>()) {}

WorkGrid::WorkGrid(std::shared_ptr<const Reply> reply, QString root, bool nested, std::unique_ptr<Data> data)
    : m_reply(std::move(reply)), m_root(std::move(root)), m_nested(nested), m_data(std::move(data))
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

QString WorkGrid::cell(int col, int row) const
{
    if (col < 0 || col >= m_data->columns || row < 0 || row > m_data->records)
        return QString();
    if (row == 0)
        return m_data->names.at(col);
    const size_t at = size_t(row - 1) * size_t(m_data->columns) + size_t(col);
    if (!m_data->present[at])
        return QString();
    return jsonCellText(m_data->cells[at]);
}

QString WorkGrid::cell(int col, int row, Memo &memo) const
{
    if (row < 1 || col < 0 || col >= m_data->columns || row > m_data->records)
        return cell(col, row);
    const size_t at = size_t(row - 1) * size_t(m_data->columns) + size_t(col);
    if (!m_data->present[at])
        return QString();
    const simdjson::dom::element value = m_data->cells[at];
    switch (value.type()) {
    case element_type::STRING: {
        const std::string_view s = value.get_string().value_unsafe();
        if (memo.kind != int(element_type::STRING) || memo.text != s) {
            memo.kind = int(element_type::STRING);
            memo.text.assign(s);
            memo.value = QString::fromUtf8(s.data(), qsizetype(s.size()));
        }
        return memo.value;
    }
    case element_type::INT64: {
        const qint64 n = value.get_int64().value_unsafe();
        if (memo.kind != int(element_type::INT64) || memo.number != n) {
            memo.kind = int(element_type::INT64);
            memo.number = n;
            memo.value = QString::number(n);
        }
        return memo.value;
    }
    default:
        return jsonCellText(value);
    }
}
