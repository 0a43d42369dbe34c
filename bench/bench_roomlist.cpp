// What grows with the lists: painting the visible rows of the room list with and without long
// reservation and event-viewing lists, and after an edit of a long reservation list (a check mark,
// a reservation added, one removed); the
// reservation list's own repaint at its end and the one-second tick, with 100,000 reservations
// against 1,000.
#include "core/ScheduleModel.h"
#include "core/Tables.h"
#include "service/ListWidth.h"
#include "service/ReservationIndex.h"
#include "service/RoomDisplay.h"
#include "service/RoomListModel.h"

#include "PairRatios.h"
#include "SampleReservations.h"
#include "SchedFixture.h"

#include <benchmark/benchmark.h>

#include <QDate>

#include <optional>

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

QList<EventViewEntry> makeViewings(int n)
{
    QList<EventViewEntry> list;
    for (int i = 0; i < n; ++i)
        list.append(
            {QStringLiteral("2026/12/13 10:00"), QString::number(100001 + (i * 7) % kRows), QString(), QString()});
    return list;
}

// Everything a view asks for while painting the visible rows: every cell's text and the row colour.
void paintRooms(const RoomListModel &model)
{
    const int first = kRows / 2;
    for (int r = first; r < first + kVisible; ++r) {
        benchmark::DoNotOptimize(model.ListView1CustomDrawItem(r));
        for (int c = 0; c < model.columnCount(); ++c)
            benchmark::DoNotOptimize(model.data(model.index(r, c), Qt::DisplayRole));
    }
}

// The room list with its display over the given reservations and viewings.
struct RoomView
{
    RoomView(int reservationCount, int viewingCount)
    {
        resetTables();
        matchListColumns(ListViewKind::Rooms, RoomListModel::captions(ListViewKind::Rooms));
        reservations.addAll(sampleReservations(reservationCount, kRows * 2)); // half of them for rooms not listed
        index.setReservations(reservations);
        QObject::connect(&reservations, &ReservationList::changed,
                         [this](const ReservationList::Change &change) { index.follow(change); });
        index.setEventViews(makeViewings(viewingCount));
        display.keyword = QStringLiteral("『超超超』");
        display.findList = &finds;
        display.index = &index;
        model.setDisplay(&display);
        model.setToday([] { return QDate(2026, 12, 13); });
        model.setRows(&rows);
        model.setItemCount(int(rows.size()));
        // Shown once before it is timed: the first paint reads the reservations into the index.
        paintRooms(model);
    }

    const RoomList rows = makeRows();
    ReservationList reservations;
    const QList<FindEntry> finds{{QStringLiteral("◆"), QStringLiteral("春")},
                                 {QStringLiteral("●"), QStringLiteral("夏")}};
    ReservationIndex index;
    RoomDisplay display;
    RoomListModel model{ListViewKind::Rooms};
};

void BM_PaintRooms(benchmark::State &state)
{
    const bool withLists = state.range(0) != 0;
    RoomView view(withLists ? 10000 : 0, withLists ? 1000 : 0);
    for (auto _ : state)
        paintRooms(view.model);
}

// Before each repaint the reservation list changes as the editor changes it, in turn: a check mark
// set or cleared, a reservation added for a listed room, that reservation removed.
void BM_PaintRoomsAfterEdit(benchmark::State &state)
{
    RoomView view(int(state.range(0)), 0);
    const ReservationList::Id id = view.reservations.idAt(view.reservations.count() / 2);
    ScheduleEntry added;
    added.Caption = QStringLiteral("2026/12/20 12:00");
    added.Action = g_ScheMode2[0];
    added.RoomId = QString::number(100001 + kRows / 2 + 3); // a painted row
    std::optional<ReservationList::Id> addedId;
    int step = 0;
    for (auto _ : state) {
        switch (step++ % 3) {
        case 0:
            view.reservations.setChecked(id, !view.reservations.find(id)->Checked);
            break;
        case 1:
            addedId = view.reservations.add(added);
            break;
        default:
            view.reservations.remove(*addedId);
            break;
        }
        paintRooms(view.model);
    }
}

// The last screenful of the reservation list, as a view scrolled to its end paints it.
void BM_PaintReservationsEnd(benchmark::State &state)
{
    ReservationList list;
    list.addAll(sampleReservations(int(state.range(0)), kRows * 2));
    ScheduleModel model(list);
    const int rows = model.rowCount();
    for (auto _ : state) {
        for (int r = rows - kVisible; r < rows; ++r) {
            for (int c = 0; c < ScheduleModel::ColumnCount; ++c) {
                const QModelIndex i = model.index(r, c);
                benchmark::DoNotOptimize(model.data(i, Qt::DisplayRole));
                benchmark::DoNotOptimize(model.data(i, Qt::CheckStateRole));
            }
        }
    }
}

// One tick of the running scheduler whose next reservation lies days ahead.
void BM_Tick(benchmark::State &state)
{
    SchedFixture f;
    f.list.addAll(sampleReservations(int(state.range(0)), kRows * 2));
    f.host.settings.starsTime = QStringLiteral("2025/05/14 09:30:00");
    f.tick.Btn_LoopClick();
    if (!f.tick.LoopRunning())
        state.SkipWithError("the scheduler did not start");
    for (auto _ : state)
        benchmark::DoNotOptimize(f.tick.Timer1Timer());
}
} // namespace

BENCHMARK(BM_PaintRooms)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintRoomsAfterEdit)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintReservationsEnd)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tick)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return runRatioBenchmarks(
        argc, argv,
        {
            {"room rows painted, 10k reservations+1k viewings / none", "BM_PaintRooms/1", "BM_PaintRooms/0", 1.5},
            {"room rows painted after an edit, 100k / 1k reservations", "BM_PaintRoomsAfterEdit/100000",
             "BM_PaintRoomsAfterEdit/1000", 1.5},
            {"reservation list end painted, 100k / 1k", "BM_PaintReservationsEnd/100000",
             "BM_PaintReservationsEnd/1000", 1.5},
            {"scheduler tick, 100k / 1k reservations", "BM_Tick/100000", "BM_Tick/1000", 1.5},
        });
}
