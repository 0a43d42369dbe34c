#include "service/RowRefresh.h"

#include "core/RoomOrder.h"
#include "service/RoomSources.h"

#include <QScopeGuard>
#include <QStringList>

namespace {
int g_walks = 0;

constexpr int kKeptFields[] = {RoomRow::Name, RoomRow::RoomName, RoomRow::RoomId, RoomRow::UrlKey, RoomRow::Kind};

void cutBack(RoomRow &row)
{
    RoomRow kept;
    for (int f : kKeptFields)
        kept[f] = row[f];
    row = kept;
}

RoomRow *findRow(RoomList &rows, qsizetype i, const QString &roomId)
{
    const qsizetype at = roomRowIndex(rows, roomId, i);
    return at >= 0 ? &rows[at] : nullptr;
}

void writeBack(RoomList &rows, qsizetype i, const RoomRow &fetched)
{
    if (RoomRow *row = findRow(rows, i, fetched[RoomRow::RoomId]))
        *row = fetched;
}
} // namespace

bool roomWalkRunning()
{
    return g_walks > 0;
}

bool isOffline(const RoomRow &row)
{
    return row[RoomRow::Online].startsWith(QLatin1Char('F'));
}

void refreshRows(RoomSources &sources, RefreshKind kind, const RowRefreshHooks &hooks)
{
    ++g_walks;
    const auto walkEnded = qScopeGuard([] { --g_walks; });
    RoomList &rows = *sources.DispList;
    for (RoomRow &row : rows)
        cutBack(row);

    // The rooms to walk, fixed before any event can run.
    QStringList roomIds;
    roomIds.reserve(rows.size());
    for (const RoomRow &row : rows)
        roomIds.append(row[RoomRow::RoomId]);

    for (qsizetype i = 0; i < roomIds.size(); ++i) {
        if (hooks.aborted && hooks.aborted())
            break;
        const QString &roomId = roomIds[i];
        RoomRow *row = findRow(rows, i, roomId);
        if (!row)
            continue;
        if (hooks.showRow)
            hooks.showRow(*row);
        if (hooks.breathe)
            hooks.breathe();
        row = findRow(rows, i, roomId);
        if (!row)
            continue;
        RoomRow fetched = *row;
        if (kind == RefreshKind::EventOnlive && !(hooks.checkOnlive && hooks.checkOnlive(roomId))) {
            fetched[RoomRow::Online] = QStringLiteral("F");
        } else if (hooks.fetchRow) {
            try {
                hooks.fetchRow(fetched);
            } catch (...) {
                writeBack(rows, i, fetched);
                throw;
            }
        }
        writeBack(rows, i, fetched);
    }

    for (RoomRow &row : rows) {
        if (isOffline(row))
            row[RoomRow::LiveStart].clear();
    }
    sortRooms(rows, ListSortKey, CompareLists);
    sources.BMRefresh();
}
