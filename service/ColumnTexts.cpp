#include "service/ColumnTexts.h"

#include <charconv>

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

ColumnTexts::ColumnTexts(size_t columns, const std::vector<QString *> &targets)
    : m_columns(columns), m_targets(targets), m_copies(columns == 0 ? 1 : int(targets.size() / columns))
{
    for (size_t i = 0; i < columns; ++i) {
        for (size_t j = i + 1; j < columns; ++j) {
            if (targets[i] == targets[j])
                m_columns[i].read = false;
        }
    }
}

void ColumnTexts::write(qsizetype offset)
{
    qsizetype room = 0;
    for (Column &c : m_columns) {
        c.plan = Plan::Empty;
        if (!c.given)
            continue;
        c.given = false;
        if (!c.read)
            continue;
        switch (c.value.type()) {
        case element_type::STRING: {
            const size_t length = c.value.get_string_length().value_unsafe();
            if (length == 0) {
                c.plan = Plan::Other; // an empty text needs no room in the block
            } else {
                c.plan = Plan::Text;
                room += qsizetype(length) + 1;
            }
            break;
        }
        case element_type::INT64:
            c.plan = Plan::Number;
            room += RecordTextBlock::kDecimalRoom + 1;
            break;
        default:
            c.plan = Plan::Other;
            break;
        }
    }
    RecordTextBlock block(room);
    for (Column &c : m_columns) {
        if (c.plan == Plan::Text) {
            if (!block.addUtf8(c.value.get_string().value_unsafe(), c.part))
                c.plan = Plan::Other; // left to QString::fromUtf8
        } else if (c.plan == Plan::Number) {
            block.addDecimal(c.value.get_int64().value_unsafe(), c.part);
        }
    }
    block.seal(m_copies);
    const size_t columns = m_columns.size();
    // The targets are null and own nothing: each text is made in its place without reading what is
    // there (a target not yet in the cache then costs no wait).
    for (int k = 0; k < m_copies; ++k) {
        for (size_t i = 0; i < columns; ++i) {
            const Column &c = m_columns[i];
            QString *target = &m_targets[size_t(k) * columns + i][offset];
            switch (c.plan) {
            case Plan::Empty:
                break;
            case Plan::Text:
            case Plan::Number:
                Q_ASSERT(target->isNull());
                new (target) QString(block.take(c.part));
                break;
            case Plan::Other:
                Q_ASSERT(target->isNull());
                new (target) QString(k == 0 ? jsonCellText(c.value) : m_targets[i][offset]);
                break;
            }
        }
    }
}
