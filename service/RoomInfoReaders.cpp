#include "service/RoomInfoReaders.h"

#include "core/Tables.h"
#include "service/FieldMapReader.h"
#include "service/ListenerReaders.h"
#include "service/WorkGrid.h"

namespace {
int column(const WorkGrid &grid, const char *field)
{
    return int(grid.fieldNames().indexOf(QString::fromUtf8(field)));
}

// The first record's value of a field; nothing when the reply has no such field.
std::optional<QString> firstValue(const WorkGrid &grid, const char *field)
{
    const int c = column(grid, field);
    if (c < 0)
        return std::nullopt;
    return grid.cell(c, 1);
}

// An event point or gap: a value that is not a whole number (a null included) counts as 0.
QString eventNumberText(const QString &value)
{
    bool ok = false;
    value.toLongLong(&ok);
    return pointText(ok ? value : QStringLiteral("0"));
}
} // namespace

StreamList GetGridStringStream(const WorkGrid &grid)
{
    StreamList out;
    const int label = column(grid, "label");
    const int url = column(grid, "url");
    for (int r = 1; r < grid.rowCount(); ++r) {
        // An absent field reads empty, so both lists stay parallel.
        out.labels << grid.cell(label, r);
        out.urls << grid.cell(url, r);
    }
    return out;
}

std::optional<QString> GetGridStringTelop(const WorkGrid &grid)
{
    return firstValue(grid, "telop");
}

EventStanding GetGridStringEvent(const WorkGrid &grid, const QString &webRoot)
{
    EventStanding e;
    if (grid.columnCount() == 0)
        return e;
    e.eventName = firstValue(grid, "event.event_name").value_or(QString());
    if (auto p = firstValue(grid, "event.ranking.point"))
        e.point = eventNumberText(*p);
    else if (auto q = firstValue(grid, "event.quest.support.current_point"))
        e.point = eventNumberText(*q);
    e.rank = firstValue(grid, "event.ranking.rank").value_or(QString());
    if (auto g = firstValue(grid, "event.ranking.gap"))
        e.gap = eventNumberText(*g);
    if (auto url = firstValue(grid, "event.event_url")) {
        e.eventUrl = *url;
        e.contributionUrl = *url;
        if (!webRoot.isEmpty()) {
            e.contributionUrl.replace(webRoot + QStringLiteral("/event/"),
                                      webRoot + QStringLiteral("/event/contribution/"), Qt::CaseSensitive);
        }
    }
    e.eventId = firstValue(grid, "event.event_id").value_or(QString());
    return e;
}

FanFooter readFanFooter(const WorkGrid &whole)
{
    FanFooter f;
    const auto count = firstValue(whole, "count");
    if (!count)
        return f;
    f.limitLabel = QStringLiteral("MAX:") + *count;
    f.fanName = firstValue(whole, "fan_name").value_or(QString());
    if (auto total = firstValue(whole, "total_user_count"))
        f.limitLabel += QStringLiteral("(Fan:") + *total + QLatin1Char(')');
    return f;
}

RoomInfoLines readRoomInfo(const WorkGrid &grid)
{
    RoomInfoLines out;
    const QStringList &names = grid.fieldNames();
    for (int c = 0; c < names.size(); ++c) {
        const QString value = grid.cell(c, 1);
        if (names.at(c) == QLatin1String("live_continuous_days"))
            out.continuousDays = value;
        out.lines << names.at(c) + QLatin1Char(':') + value;
    }
    return out;
}

QString ExGetGridString(const WorkGrid &grid, QStringList &slots)
{
    readFieldMapPut(defUser, grid, slots, 5);
    return slots.value(slots.size() - 5 + 2);
}

QString ExRoomGetGridString(const WorkGrid &grid, QStringList &slots)
{
    readFieldMapPut(defUserRoom, grid, slots, 7);
    return slots.value(slots.size() - 7);
}

void ExSNSGetGridString(const WorkGrid &grid, QStringList &urls)
{
    readFieldMapAdd(defUserSNS, grid, urls);
}
