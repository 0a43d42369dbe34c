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

void ColumnTexts::write(const std::vector<QString *> &targets, qsizetype offset)
{
    qsizetype room = 0;
    for (Column &c : m_columns) {
        c.plan = Plan::Empty;
        if (!c.given)
            continue;
        c.given = false;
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
    for (Column &c : m_columns) {
        if (c.plan == Plan::Text) {
            if (!block.addUtf8(c.string, c.part))
                c.plan = Plan::Other; // left to QString::fromUtf8
        } else if (c.plan == Plan::Number) {
            block.addDecimal(c.integer, c.part);
        }
    }
    block.seal();
    for (size_t i = 0; i < m_columns.size(); ++i) {
        Column &c = m_columns[i];
        QString &target = targets[i][offset];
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
