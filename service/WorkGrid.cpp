#include "service/WorkGrid.h"

#include "service/JsonDocument.h"
#include "service/Reply.h"

#include <charconv>
#include <cstring>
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

namespace {
constexpr qsizetype kDecimalRoom = 20; // longest decimal text of a 64-bit integer

// UTF-8 to UTF-16 at out, for well-formed text only; the number of units written, or -1 for
// anything QString::fromUtf8 might read another way (malformed, a surrogate, a noncharacter, a
// leading byte order mark), which is then left to it.
qsizetype utf8ToUnits(std::string_view text, char16_t *out)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const size_t n = text.size();
    if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
        return -1;
    char16_t *o = out;
    size_t i = 0;
    while (i < n) {
        // Runs of ASCII eight bytes at a time: most of a reply (keys, addresses, numbers).
        while (i + 8 <= n) {
            uint64_t word;
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080ULL)
                break;
            for (int k = 0; k < 8; ++k)
                o[k] = char16_t(p[i + k]);
            o += 8;
            i += 8;
        }
        if (i >= n)
            break;
        const unsigned c = p[i];
        if (c < 0x80) {
            *o++ = char16_t(c);
            ++i;
            continue;
        }
        unsigned cp;
        size_t length;
        if (c >= 0xC2 && c < 0xE0) {
            cp = c & 0x1F;
            length = 2;
        } else if (c >= 0xE0 && c < 0xF0) {
            cp = c & 0x0F;
            length = 3;
        } else if (c >= 0xF0 && c < 0xF5) {
            cp = c & 0x07;
            length = 4;
        } else {
            return -1;
        }
        if (i + length > n)
            return -1;
        for (size_t k = 1; k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return -1;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        static constexpr unsigned kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || (cp >= 0xFDD0 && cp <= 0xFDEF) ||
            (cp & 0xFFFE) == 0xFFFE)
            return -1;
        if (cp >= 0x10000) {
            *o++ = char16_t(0xD800 + ((cp - 0x10000) >> 10));
            *o++ = char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            *o++ = char16_t(cp);
        }
        i += length;
    }
    return o - out;
}

} // namespace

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
        // This record's new text in the block.
        char16_t *part = nullptr;
        qsizetype units = 0;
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
            const size_t at = size_t(r) * size_t(m_data->columns) + size_t(c.col);
            if (!m_data->present[at])
                continue;
            c.value = m_data->cells[at];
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
                    room += kDecimalRoom + 1;
                }
                break;
            default:
                c.plan = Plan::Other;
                break;
            }
        }
        // The record's new texts, one after another in one block, each with its terminator.
        QTypedArrayData<char16_t> *block = nullptr;
        int parts = 0;
        if (room > 0) {
            auto [header, free] = QTypedArrayData<char16_t>::allocate(room);
            if (!header)
                qBadAlloc();
            block = header;
            for (Column &c : read) {
                if (c.plan == Plan::Text) {
                    c.units = utf8ToUnits(c.string, free);
                    if (c.units < 0) {
                        c.plan = Plan::Other; // left to QString::fromUtf8
                        continue;
                    }
                } else if (c.plan == Plan::Number) {
                    char digits[kDecimalRoom + 4];
                    const auto end = std::to_chars(digits, digits + sizeof digits, c.integer).ptr;
                    c.units = qsizetype(end - digits);
                    for (qsizetype k = 0; k < c.units; ++k)
                        free[k] = char16_t(digits[k]);
                } else {
                    continue;
                }
                free[c.units] = u'\0';
                c.part = free;
                free += c.units + 1;
                ++parts;
            }
            // Every part holds one reference; set at once, as nothing else sees the block yet.
            if (parts == 0)
                QTypedArrayData<char16_t>::deallocate(block);
            else
                block->ref_.storeRelaxed(parts);
        }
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
                target = QString(QString::DataPointer(block, c.part, c.units));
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
