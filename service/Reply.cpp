#include "service/Reply.h"

#include "platform/AppError.h"
#include "platform/HttpClient.h"
#include "service/ColumnTexts.h"
#include "service/JsonDocument.h"
#include "service/JsonNumbers.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

using simdjson::dom::element;
using simdjson::dom::element_type;

namespace {
const char *const kScalarColumn = "Value";

QString where(int status, const QString &address)
{
    QString text = QStringLiteral("HTTP %1").arg(status);
    if (!address.isEmpty())
        text += QStringLiteral(": ") + address;
    return text;
}

// Collects the records of a grid, each as the members it has. Columns are made in the order
// members are first met; the next record usually repeats the previous one's order, so that order is
// tried before the name table.
class GridBuilder
{
public:
    using Cell = WorkGrid::Data::Cell;

    explicit GridBuilder(bool nested) : m_nested(nested) {}

    void addRecord(element value)
    {
        const size_t begin = m_data->cells.size();
        m_position = 0;
        if (value.type() == element_type::OBJECT) {
            const simdjson::dom::object object = value.get_object().value_unsafe();
            addMembers(object);
        } else {
            put(kScalarColumn, value);
        }
        m_layout.resize(m_position);
        inColumnOrder(begin);
        m_data->rowStart.push_back(m_data->cells.size());
        ++m_data->records;
        // The first record shows how wide the rest will likely be; a wide first record among
        // narrow ones must not reserve more than the reply could hold.
        if (m_data->records == 1 && m_expected > 1)
            m_data->cells.reserve(std::min(m_expected * m_data->cells.size(), m_mostCells));
    }

    // The number of records to come, when known, and the size of the reply's text: no value is
    // shorter than one byte.
    void expect(size_t records, size_t textBytes)
    {
        m_expected = records;
        m_mostCells = textBytes;
        m_data->rowStart.reserve(records + 1);
    }

    std::unique_ptr<WorkGrid::Data> finish()
    {
        m_data->columns = int(m_names.size());
        m_data->names.reserve(m_data->columns);
        for (const std::string &n : m_names)
            m_data->names.append(QString::fromUtf8(n.data(), qsizetype(n.size())));
        return std::move(m_data);
    }

private:
    // A nested object keeps a column of its own (its JSON text) before its members' columns, so
    // a reply that merely has the member (as the polling reply's "live_watch_incentive") shows it.
    void addMembers(simdjson::dom::object object)
    {
        for (auto field : object) {
            put(field.key, field.value);
            if (m_nested && field.value.type() == element_type::OBJECT) {
                std::string prefix(field.key);
                prefix.push_back('.');
                const simdjson::dom::object inner = field.value.get_object().value_unsafe();
                addNested(inner, prefix);
            }
        }
    }

    void addNested(simdjson::dom::object object, std::string &prefix)
    {
        for (auto field : object) {
            const size_t mark = prefix.size();
            prefix.append(field.key);
            put(prefix, field.value);
            if (field.value.type() == element_type::OBJECT) {
                prefix.push_back('.');
                const simdjson::dom::object inner = field.value.get_object().value_unsafe();
                addNested(inner, prefix);
            }
            prefix.resize(mark);
        }
    }

    // The next record usually repeats the previous one's member order: that column is tried
    // before the name table.
    void put(std::string_view name, element value)
    {
        int col = -1;
        if (m_position < m_layout.size() && m_names[size_t(m_layout[m_position])] == name) {
            col = m_layout[m_position];
        } else {
            std::string key(name);
            auto it = m_columns.find(key);
            if (it == m_columns.end()) {
                col = int(m_names.size());
                m_names.push_back(key);
                m_columns.emplace(std::move(key), col);
            } else {
                col = it->second;
            }
        }
        if (m_position < m_layout.size())
            m_layout[m_position] = col;
        else
            m_layout.push_back(col);
        ++m_position;
        m_data->cells.push_back(Cell{col, value});
    }

    // Puts the record's cells (from begin on) in column order, one per column: of a repeated
    // member the later one wins. Most records come in column order already.
    void inColumnOrder(size_t begin)
    {
        std::vector<Cell> &cells = m_data->cells;
        const auto first = cells.begin() + qsizetype(begin);
        const auto ascending = [](const Cell &a, const Cell &b) { return a.col < b.col; };
        if (std::adjacent_find(first, cells.end(), [](const Cell &a, const Cell &b) { return a.col >= b.col; }) ==
            cells.end())
            return;
        std::stable_sort(first, cells.end(), ascending);
        auto out = first;
        for (auto in = first; in != cells.end(); ++in) {
            if (out != first && (out - 1)->col == in->col)
                *(out - 1) = *in;
            else
                *out++ = *in;
        }
        cells.erase(out, cells.end());
    }

    bool m_nested;
    std::unique_ptr<WorkGrid::Data> m_data = std::make_unique<WorkGrid::Data>();
    std::vector<std::string> m_names;
    std::unordered_map<std::string, int> m_columns;
    std::vector<int> m_layout; // column of each member position in the previous record
    size_t m_position = 0;
    size_t m_expected = 0;
    size_t m_mostCells = 0;
};

// Follows "name", "name[2]", "a.b[1].c"; false when a step does not exist.
bool followPath(element start, const QString &root, element &out)
{
    element current = start;
    const QByteArray path = root.toUtf8();
    qsizetype i = 0;
    const qsizetype n = path.size();
    while (i < n) {
        qsizetype end = i;
        while (end < n && path[end] != '.' && path[end] != '[')
            ++end;
        if (end > i) {
            if (current.type() != element_type::OBJECT)
                return false;
            const simdjson::dom::object object = current.get_object().value_unsafe();
            auto next = object.at_key(std::string_view(path.constData() + i, size_t(end - i)));
            if (next.error())
                return false;
            current = next.value_unsafe();
        }
        i = end;
        while (i < n && path[i] == '[') {
            const qsizetype close = path.indexOf(']', i);
            if (close < 0)
                return false;
            bool ok = false;
            const qint64 index = path.mid(i + 1, close - i - 1).toLongLong(&ok);
            if (!ok || index < 0 || current.type() != element_type::ARRAY)
                return false;
            const simdjson::dom::array array = current.get_array().value_unsafe();
            auto next = array.at(size_t(index));
            if (next.error())
                return false;
            current = next.value_unsafe();
            i = close + 1;
        }
        if (i < n) {
            if (path[i] != '.')
                return false;
            ++i;
            if (i == n)
                return false;
        }
    }
    out = current;
    return true;
}
} // namespace

namespace {
// Buffers of documents no longer used: a reply replaces the previous one of the same size, so its
// memory is reused instead of being mapped and faulted in again.
std::vector<std::unique_ptr<simdjson::dom::document>> &spareDocuments()
{
    thread_local std::vector<std::unique_ptr<simdjson::dom::document>> spares;
    return spares;
}
constexpr size_t kMaxSpareDocuments = 2;
} // namespace

JsonDocument::JsonDocument()
{
    auto &spares = spareDocuments();
    if (spares.empty()) {
        document = std::make_unique<simdjson::dom::document>();
    } else {
        document = std::move(spares.back());
        spares.pop_back();
    }
}

JsonDocument::~JsonDocument()
{
    auto &spares = spareDocuments();
    if (document && spares.size() < kMaxSpareDocuments)
        spares.push_back(std::move(document));
}

Reply::~Reply() = default;

std::shared_ptr<const Reply> Reply::parse(QByteArray body, int status, const QString &address)
{
    if (body.trimmed().isEmpty())
        throw AppError(QStringLiteral("Response content is empty (%1)").arg(where(status, address)));
    std::shared_ptr<Reply> reply(new Reply);
    reply->m_status = status;
    reply->m_address = address;
    reply->m_doc = std::make_unique<JsonDocument>();
    JsonDocument &doc = *reply->m_doc;
    // The parser reads a little past the end (it never writes there). A body whose buffer already
    // has that room is used as it is, even when shared; only a tight one is copied into a larger one.
    const qsizetype size = body.size();
    const qsizetype padding = qsizetype(simdjson::SIMDJSON_PADDING);
    static_assert(kBodyReadAhead >= qsizetype(simdjson::SIMDJSON_PADDING));
    if (body.data_ptr().freeSpaceAtEnd() < padding)
        body.reserve(size + padding);
    doc.bytes = std::move(body);
    // One parser per thread: its working buffers are reused, the document is the reply's own.
    thread_local simdjson::dom::parser parser;
    auto result = parser.parse_into_document(*doc.document, reinterpret_cast<const uint8_t *>(doc.bytes.constData()),
                                             size_t(size), false);
    const simdjson::error_code error = result.error();
    if (error == simdjson::NUMBER_ERROR) {
        // Maybe a number beyond what the parser holds: read again with such numbers as their text.
        QByteArray quoted = doc.bytes;
        if (quoteOutOfRangeNumbers(quoted)) {
            quoted.reserve(quoted.size() + padding);
            doc.bytes = std::move(quoted);
            result = parser.parse_into_document(*doc.document, reinterpret_cast<const uint8_t *>(doc.bytes.constData()),
                                                size_t(doc.bytes.size()), false);
            if (result.error())
                result = error;
        }
    }
    if (result.error()) {
        throw AppError(QStringLiteral("Response content is not valid JSON: %1 (%2)")
                           .arg(QString::fromUtf8(simdjson::error_message(result.error())), where(status, address)));
    }
    doc.root = result.value_unsafe();
    return reply;
}

namespace {
element partAt(const JsonDocument &doc, const QString &root, int status, const QString &address)
{
    element part;
    if (!followPath(doc.root, root, part)) {
        throw AppError(
            QStringLiteral("Root element \"%1\" not found in the response (%2)").arg(root, where(status, address)));
    }
    return part;
}

// Finds the columns asking for a member by its name: an open-addressed table over the few names
// asked for, so a member nobody asked for usually costs one look at an empty slot.
class ColumnsByKey
{
public:
    static constexpr size_t kNone = size_t(-1);

    explicit ColumnsByKey(const QStringList &keys) : m_next(size_t(keys.size()), kNone)
    {
        size_t slots = 64;
        while (slots < 2 * size_t(keys.size()))
            slots *= 2;
        m_slots.resize(slots);
        for (size_t i = size_t(keys.size()); i-- > 0;) { // backwards: each chain runs in column order
            const QByteArray key = keys[qsizetype(i)].toUtf8();
            Slot &slot = find(std::string_view(key.constData(), size_t(key.size())));
            if (slot.first != kNone) {
                m_next[i] = slot.first;
            } else {
                slot.key.assign(key.constData(), size_t(key.size()));
            }
            slot.first = i;
        }
    }

    // The first column asking for the name; next() gives the others.
    size_t first(std::string_view name) const { return find(name).first; }
    size_t next(size_t column) const { return m_next[column]; }

private:
    struct Slot
    {
        std::string key;
        size_t first = kNone;
    };

    Slot &find(std::string_view name) { return m_slots[position(name)]; }
    const Slot &find(std::string_view name) const { return m_slots[position(name)]; }

    size_t position(std::string_view name) const
    {
        const size_t mask = m_slots.size() - 1;
        size_t h = name.size() * 131;
        if (!name.empty())
            h += size_t(uint8_t(name.front())) * 31 + uint8_t(name.back()) + size_t(uint8_t(name[name.size() / 2])) * 7;
        for (size_t p = h & mask;; p = (p + 1) & mask) {
            const Slot &slot = m_slots[p];
            if (slot.first == kNone || slot.key == name)
                return p;
        }
    }

    std::vector<Slot> m_slots;
    std::vector<size_t> m_next;
};
} // namespace

WorkGridPtr Reply::grid(const QString &root, bool nested) const
{
    const element part = partAt(*m_doc, root, m_status, m_address);
    GridBuilder builder(nested);
    if (part.type() == element_type::ARRAY) {
        const simdjson::dom::array items = part.get_array().value_unsafe();
        builder.expect(items.size(), size_t(m_doc->bytes.size()));
        for (element item : items)
            builder.addRecord(item);
    } else {
        builder.addRecord(part);
    }
    return WorkGridPtr(new WorkGrid(shared_from_this(), nested, builder.finish()));
}

qsizetype Reply::recordCount(const QString &root) const
{
    const element part = partAt(*m_doc, root, m_status, m_address);
    return part.type() == element_type::ARRAY ? qsizetype(part.get_array().value_unsafe().size()) : 1;
}

void Reply::readColumns(const QString &root, const QStringList &keys, const std::vector<QString *> &targets,
                        qsizetype stride) const
{
    // Members of nested objects are columns "parent.member" of the grid only.
    for (const QString &key : keys) {
        if (key.contains(QLatin1Char('.'))) {
            const WorkGridPtr whole = grid(root, true);
            std::vector<int> columns;
            for (const QString &k : keys)
                columns.push_back(int(whole->fieldNames().indexOf(k)));
            whole->readColumns(columns, targets, stride);
            return;
        }
    }
    const element part = partAt(*m_doc, root, m_status, m_address);
    const ColumnsByKey columns(keys);
    ColumnTexts texts(size_t(keys.size()), targets);
    // As a record of the grid: every member in order (of a repeated one the later wins); a value
    // that is not an object is the one member "Value".
    const auto readRecord = [&](element record, qsizetype r) {
        if (record.type() == element_type::OBJECT) {
            const simdjson::dom::object object = record.get_object().value_unsafe();
            for (auto field : object) {
                for (size_t i = columns.first(field.key); i != ColumnsByKey::kNone; i = columns.next(i))
                    texts.give(i, field.value);
            }
        } else {
            for (size_t i = columns.first(kScalarColumn); i != ColumnsByKey::kNone; i = columns.next(i))
                texts.give(i, record);
        }
        texts.write(r * stride);
    };
    if (part.type() == element_type::ARRAY) {
        qsizetype r = 0;
        const simdjson::dom::array items = part.get_array().value_unsafe();
        for (element item : items)
            readRecord(item, r++);
    } else {
        readRecord(part, 0);
    }
}
