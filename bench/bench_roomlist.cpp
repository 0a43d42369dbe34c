// Painting data of the visible rows of a long room list, with and without long reservation and
// event-viewing lists; sorting a long list with CompareLists.
#include "core/RoomOrder.h"
#include "core/Tables.h"
#include "service/ListWidth.h"
#include "service/ReservationIndex.h"
#include "service/RoomDisplay.h"
#include "service/RoomListModel.h"

#include <benchmark/benchmark.h>

#include <QDate>

namespace {
constexpr int kRows = 10000;
constexpr int kVisible = 40;

RoomList makeRows()
{
    RoomList rows;
    rows.reserve(kRows);
    quint32 h = 12345;
    for (int i = 0; i < kRows; ++i) {
        h = h * 1103515245u + 12345u;
        RoomRow r;
        r[RoomRow::Name] = QStringLiteral("配信者%1").arg(h % 5000);
        r[RoomRow::RoomName] = QStringLiteral("ルーム%1").arg(i);
        r[RoomRow::Followers] = QString::number(h % 50000);
        r[RoomRow::Genre] = defGenre[h % kGenreCount].GenreId;
        r[RoomRow::Online] = QStringLiteral("True");
        r[RoomRow::LiveStart] = QString::number(1765000000 - qint64(h % 86400));
        r[RoomRow::NextLive] = (h & 1) ? QString::number(1765000000 + qint64(h % 604800)) : QString();
        r[RoomRow::RoomId] = QString::number(100001 + i);
        r[RoomRow::UrlKey] = QStringLiteral("room_%1").arg(i);
        r[RoomRow::EventStart] = (h & 2) ? QStringLiteral("1764700000") : QString();
        r[RoomRow::EventEnd] = (h & 2) ? QStringLiteral("1765400000") : QString();
        r[RoomRow::Premium] = (h % 17 == 0) ? QStringLiteral("1") : QStringLiteral("0");
        r[RoomRow::EventName] = (h & 2) ? QStringLiteral("『超超超』倍増大作戦 %1").arg(h % 50) : QString();
        r[RoomRow::League] = QStringLiteral("C-%1").arg(h % 5);
        rows.append(r);
    }
    return rows;
}

QList<ScheduleEntry> makeReservations(int n)
{
    QList<ScheduleEntry> list;
    quint32 h = 777;
    for (int i = 0; i < n; ++i) {
        h = h * 1103515245u + 12345u;
        ScheduleEntry e;
        e.Caption = QStringLiteral("2026/12/%1 %2:%3")
                        .arg(14 + h % 14, 2, 10, QLatin1Char('0'))
                        .arg(h % 24, 2, 10, QLatin1Char('0'))
                        .arg(h % 60, 2, 10, QLatin1Char('0'));
        e.Action = g_ScheMode2[h % kScheModeCount];
        e.BaseLabel = QStringLiteral("%1 %2:00").arg(14 + h % 14).arg(h % 24, 2, 10, QLatin1Char('0'));
        e.RoomId = QString::number(100001 + h % (kRows * 2)); // half of them for rooms not listed
        list.append(e);
    }
    return list;
}

QList<EventViewEntry> makeViewings(int n)
{
    QList<EventViewEntry> list;
    for (int i = 0; i < n; ++i)
        list.append(
            {QStringLiteral("2026/12/13 10:00"), QString::number(100001 + (i * 7) % kRows), QString(), QString()});
    return list;
}

// Everything a view asks for while painting the visible rows: every cell's text and the row colour.
void paintVisible(benchmark::State &state, bool withLists)
{
    resetTables();
    matchListColumns(ListViewKind::Rooms, RoomListModel::captions(ListViewKind::Rooms));
    const RoomList rows = makeRows();
    const QList<ScheduleEntry> reservations = makeReservations(withLists ? 10000 : 0);
    const QList<EventViewEntry> viewings = makeViewings(withLists ? 1000 : 0);
    const QList<FindEntry> finds{{QStringLiteral("◆"), QStringLiteral("春")},
                                 {QStringLiteral("●"), QStringLiteral("夏")}};
    ReservationIndex index;
    index.setReservationSource([&] { return reservations; });
    index.setEventViewSource([&] { return viewings; });
    RoomDisplay display;
    display.keyword = QStringLiteral("『超超超』");
    display.findList = &finds;
    display.index = &index;
    RoomListModel model(ListViewKind::Rooms);
    model.setDisplay(&display);
    model.setToday([] { return QDate(2026, 12, 13); });
    model.setRows(&rows);
    model.setItemCount(int(rows.size()));
    const int first = kRows / 2;
    for (auto _ : state) {
        for (int r = first; r < first + kVisible; ++r) {
            for (int c = 0; c < model.columnCount(); ++c) {
                const QModelIndex i = model.index(r, c);
                benchmark::DoNotOptimize(model.data(i, Qt::DisplayRole));
                benchmark::DoNotOptimize(model.ListView1CustomDrawItem(r));
            }
        }
    }
}

void BM_PaintVisibleRows_NoLists(benchmark::State &state)
{
    paintVisible(state, false);
}

void BM_PaintVisibleRows_10kReservations_1kViewings(benchmark::State &state)
{
    paintVisible(state, true);
}

void BM_SortCompareLists_10k(benchmark::State &state)
{
    resetTables();
    const RoomList rows = makeRows();
    for (auto _ : state) {
        RoomList copy = rows;
        sortRooms(copy, ListSortKey, CompareLists);
        benchmark::DoNotOptimize(copy.data());
    }
}

void BM_ListWidth_10k(benchmark::State &state)
{
    resetTables();
    matchListColumns(ListViewKind::Rooms, RoomListModel::captions(ListViewKind::Rooms));
    const RoomList rows = makeRows();
    RoomDisplay display;
    for (auto _ : state)
        benchmark::DoNotOptimize(measureColumns(ListViewKind::Rooms, rows, &display, 12));
}
} // namespace

BENCHMARK(BM_PaintVisibleRows_NoLists)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintVisibleRows_10kReservations_1kViewings)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortCompareLists_10k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListWidth_10k)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
