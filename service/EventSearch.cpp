#include "service/EventSearch.h"

#include "core/Tables.h"
#include "service/FieldMapReader.h"
#include "service/RoomDisplay.h"
#include "service/ServiceClient.h"
#include "service/WorkGrid.h"

#include <QUrl>

#include <algorithm>

namespace {
const QString kEventTimeFormat = QStringLiteral("yyyy/MM/dd HH:mm");
constexpr int kEventTexts = 4;
} // namespace

void EvGetGridString(const WorkGrid &grid, QStringList &values)
{
    readFieldMapPut(defEvent, grid, values, 2);
}

void EvLstGetGridString(const WorkGrid &grid, QStringList &values)
{
    const std::vector<int> columns = fieldColumns(defEventList, grid);
    for (int r = 1; r < grid.rowCount(); ++r) {
        for (int column : columns)
            values.append(column >= 0 ? grid.cell(column, r) : QString());
    }
}

int eventPageCount(const QString &lastPage, const std::function<void(const QString &)> &log)
{
    bool ok = false;
    const qint64 n = lastPage.trimmed().toLongLong(&ok);
    if (!ok || n <= 0)
        return 0;
    if (n > kMaxEventPages) {
        if (log) {
            log(QStringLiteral("イベント検索：last_page=%1、%2ページまで読みます").arg(lastPage).arg(kMaxEventPages));
        }
        return kMaxEventPages;
    }
    return int(n);
}

QStringList searchEvents(ServiceClient &client, const std::function<void(const QString &)> &log)
{
    const ServiceAddresses &addresses = client.addresses();
    QStringList head;
    WorkGridPtr grid = client.EvGetVloInfo(addresses.eventSearch(1), ServiceRoots::Whole);
    client.breathe();
    EvGetGridString(*grid, head);
    const int pages = eventPageCount(head.value(1), log);

    QStringList events;
    for (int page = 1; page <= pages; ++page) {
        grid = client.EvGetVloInfo(addresses.eventSearch(page), ServiceRoots::EventList);
        client.breathe();
        EvLstGetGridString(*grid, events);
    }
    return events;
}

bool eventShownIn(const QString &eventName, const RoomList &rows)
{
    return std::any_of(rows.cbegin(), rows.cend(),
                       [&](const RoomRow &r) { return occursIn(eventName, r[RoomRow::EventName]); });
}

QString firstMarker(const QString &eventName, const QList<FindEntry> &finds)
{
    for (const FindEntry &f : finds) {
        if (occursIn(f.Text, eventName))
            return f.Mark;
    }
    return QString();
}

QList<EventListEntry> buildEventRows(const QStringList &values, const RoomList &shownIn, const QList<FindEntry> &finds)
{
    QList<EventListEntry> rows;
    for (qsizetype i = 0; i + kEventTexts <= values.size(); i += kEventTexts) {
        EventListEntry e;
        e.Name = values.at(i);
        e.Start = japanTime(values.at(i + 1), kEventTimeFormat);
        e.End = japanTime(values.at(i + 2), kEventTimeFormat);
        e.Url = values.at(i + 3);
        e.Shown = eventShownIn(e.Name, shownIn) ? QStringLiteral("あり") : QStringLiteral("なし");
        e.Mark = firstMarker(e.Name, finds);
        rows.append(e);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const EventListEntry &a, const EventListEntry &b) { return a.Name < b.Name; });
    return rows;
}

void addCheckedRules(const QList<EventListEntry> &rows, QList<FindEntry> &finds)
{
    for (const EventListEntry &e : rows) {
        if (e.Checked)
            finds.append(FindEntry{e.Add, e.Name});
    }
}

QString eventPageAddress(const QString &webRoot, const QString &urlKey)
{
    return webRoot + QStringLiteral("/event/") + QString::fromLatin1(QUrl::toPercentEncoding(urlKey));
}
