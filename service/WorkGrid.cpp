#include "service/WorkGrid.h"

#include "service/JsonDocument.h"
#include "service/RecordTextBlock.h"
#include "service/Reply.h"

#include <charconv>
#include <string_view>

using simdjson::dom::element_type;

namespace {
// Plain decimal without the locale machinery behind QString::number.
template <typename T> QString decimal(T n)
{
    char buffer[24];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, n);
    return QString::fromLatin1(buffer, qsizetype(r.ptr - buffer));
}
} // namespace

QString jsonCellText(simdjson::dom::element value)
{
    switch (value.type()) {
    case element_type::STRING: {
        const std::string_view s = value.get_string().value_unsafe();
        return QString::fromUtf8(s.data(), qsizetype(s.size()));
    }
    case element_type::INT64:
        return decimal(value.get_int64().value_unsafe());
    case element_type::UINT64:
        return decimal(value.get_uint64().value_unsafe());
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
        int col = -1;
        Plan plan = Plan::Empty;
        simdjson::dom::element value;
        std::string_view string; // of this record, when a string
        qint64 integer = 0;      // of this record, when an integer
        // The last value made in this column.
        element_type kind = element_type::NULL_VALUE;
        std::string_view text;
        qint64 number = 0;
        // Where its text went. Another entry of the same field may have written over it since, but
        // then that entry writes this record's field again too.
        const QString *made = nullptr;
        RecordTextBlock::Part part; // this record's new text
    };
    std::vector<Column> read(columns.size());
    for (size_t i = 0; i < read.size(); ++i)
        read[i].col = columns[i] >= 0 && columns[i] < m_data->columns ? columns[i] : -1;
    for (int r = 0; r < m_data->records; ++r) {
        qsizetype room = 0;
        for (Column &c : read) {
            c.plan = Plan::Empty;
            if (c.col < 0)
                continue;
            const Data::Cell *cell = m_data->find(r, c.col);
            if (!cell)
                continue;
            c.value = cell->value;
            switch (c.value.type()) {
            case element_type::STRING: {
                c.string = c.value.get_string().value_unsafe();
                if (c.kind == element_type::STRING && c.text == c.string) {
                    c.plan = Plan::Same;
                } else if (c.string.empty()) {
                    c.plan = Plan::Other;
                } else {
                    c.plan = Plan::Text;
                    room += qsizetype(c.string.size()) + 1;
                }
                break;
            }
            case element_type::INT64:
                c.integer = c.value.get_int64().value_unsafe();
                if (c.kind == element_type::INT64 && c.number == c.integer) {
                    c.plan = Plan::Same;
                } else {
                    c.plan = Plan::Number;
                    room += RecordTextBlock::kDecimalRoom + 1;
                }
                break;
            default:
                c.plan = Plan::Other;
                break;
            }
        }
        RecordTextBlock block(room);
        for (Column &c : read) {
            if (c.plan == Plan::Text) {
                if (!block.addUtf8(c.string, c.part))
                    c.plan = Plan::Other; // left to QString::fromUtf8
            } else if (c.plan == Plan::Number) {
                block.addDecimal(c.integer, c.part);
            }
        }
        block.seal();
        // In map order, so that of two entries writing one field the later one wins.
        for (size_t i = 0; i < read.size(); ++i) {
            Column &c = read[i];
            QString &target = targets[i][qsizetype(r) * stride];
            switch (c.plan) {
            case Plan::Empty:
                target = QString();
                break;
            case Plan::Same:
                target = *c.made;
                break;
            case Plan::Other:
                target = jsonCellText(c.value);
                break;
            case Plan::Text:
            case Plan::Number:
                target = block.take(c.part);
                if (c.plan == Plan::Text) {
                    c.kind = element_type::STRING;
                    c.text = c.string;
                } else {
                    c.kind = element_type::INT64;
                    c.number = c.integer;
                }
                c.made = &target;
                break;
            }
        }
    }
}
