#include "service/Reply.h"

#include "core/AppError.h"
#include "service/JsonDocument.h"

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

// Collects the records of a grid. Columns are made in the order members are first met; the next
// record usually repeats the previous one's order, so that order is tried before the name table.
class GridBuilder
{
public:
    explicit GridBuilder(bool nested) : m_nested(nested) {}

    void addRecord(element value)
    {
        m_rowStart.push_back(m_entries.size());
        m_position = 0;
        if (value.type() == element_type::OBJECT) {
            std::string prefix;
            const simdjson::dom::object object = value.get_object().value_unsafe();
            addMembers(object, prefix);
        } else {
            put(kScalarColumn, value);
        }
        m_previous.swap(m_current);
        m_current.clear();
    }

    std::unique_ptr<WorkGrid::Data> finish()
    {
        auto data = std::make_unique<WorkGrid::Data>();
        data->columns = int(m_names.size());
        data->records = int(m_rowStart.size());
        data->names.reserve(data->columns);
        for (const std::string &n : m_names)
            data->names.append(QString::fromUtf8(n.data(), qsizetype(n.size())));
        const size_t cellCount = size_t(data->columns) * size_t(data->records);
        data->cells.resize(cellCount);
        data->present.assign(cellCount, 0);
        m_rowStart.push_back(m_entries.size());
        for (int r = 0; r < data->records; ++r) {
            for (size_t i = m_rowStart[size_t(r)]; i < m_rowStart[size_t(r) + 1]; ++i) {
                const size_t at = size_t(r) * size_t(data->columns) + size_t(m_entries[i].col);
                data->cells[at] = m_entries[i].value; // a repeated member: the later one wins
                data->present[at] = 1;
            }
        }
        return data;
    }

private:
    struct Entry
    {
        int col;
        element value;
    };

    void addMembers(simdjson::dom::object object, std::string &prefix)
    {
        for (auto field : object) {
            const std::string_view key = field.key;
            if (m_nested && field.value.type() == element_type::OBJECT) {
                const size_t mark = prefix.size();
                prefix.append(key);
                prefix.push_back('.');
                const simdjson::dom::object inner = field.value.get_object().value_unsafe();
                addMembers(inner, prefix);
                prefix.resize(mark);
            } else if (prefix.empty()) {
                put(key, field.value);
            } else {
                const size_t mark = prefix.size();
                prefix.append(key);
                put(prefix, field.value);
                prefix.resize(mark);
            }
        }
    }

    void put(std::string_view name, element value)
    {
        int col = -1;
        if (m_position < m_previous.size() && m_names[size_t(m_previous[m_position])] == name) {
            col = m_previous[m_position];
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
        ++m_position;
        m_current.push_back(col);
        m_entries.push_back({col, value});
    }

    bool m_nested;
    std::vector<std::string> m_names;
    std::unordered_map<std::string, int> m_columns;
    std::vector<Entry> m_entries;
    std::vector<size_t> m_rowStart;
    std::vector<int> m_previous; // column of each member position in the previous record
    std::vector<int> m_current;
    size_t m_position = 0;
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

Reply::~Reply() = default;

std::shared_ptr<const Reply> Reply::parse(QByteArray body, int status, const QString &address)
{
    if (body.trimmed().isEmpty())
        throw AppError(QStringLiteral("Response content is empty (%1)").arg(where(status, address)));
    std::shared_ptr<Reply> reply(new Reply);
    reply->m_status = status;
    reply->m_address = address;
    reply->m_size = body.size();
    reply->m_doc = std::make_unique<JsonDocument>();
    JsonDocument &doc = *reply->m_doc;
    // The parser reads a little past the end; reserve that room instead of copying the body.
    const qsizetype size = body.size();
    body.reserve(size + qsizetype(simdjson::SIMDJSON_PADDING));
    doc.bytes = std::move(body);
    auto result = doc.parser.parse(reinterpret_cast<const uint8_t *>(doc.bytes.constData()), size_t(size), false);
    if (result.error()) {
        throw AppError(QStringLiteral("Response content is not valid JSON: %1 (%2)")
                           .arg(QString::fromUtf8(simdjson::error_message(result.error())), where(status, address)));
    }
    doc.root = result.value_unsafe();
    return reply;
}

WorkGridPtr Reply::grid(const QString &root, bool nested) const
{
    element part;
    if (!followPath(m_doc->root, root, part)) {
        throw AppError(
            QStringLiteral("Root element \"%1\" not found in the response (%2)").arg(root, where(m_status, m_address)));
    }
    GridBuilder builder(nested);
    if (part.type() == element_type::ARRAY) {
        const simdjson::dom::array items = part.get_array().value_unsafe();
        for (element item : items)
            builder.addRecord(item);
    } else {
        builder.addRecord(part);
    }
    return WorkGridPtr(new WorkGrid(shared_from_this(), root, nested, builder.finish()));
}
