// The whole click on the on-live list, from the request sent to the rows shown: the reply fetched
// from the loopback service stub (serving a saved reply) by the program's own HTTP client, then the
// readers, genre choice, bookmark merge, sort, column widths and model reset; beside a bare download
// of the same reply into a buffer of its size and a bare parse of it. The rows it replaced are freed
// after the new ones are shown, as the window does, outside the timing.
#include "core/Tables.h"
#include "platform/real/CurlHttpClient.h"
#include "service/ListWidth.h"
#include "service/RoomDisplay.h"
#include "service/RoomListModel.h"
#include "service/RoomSources.h"
#include "service/ServiceClient.h"

#include "OnliveService.h"
#include "PairRatios.h"
#include "SampleData.h"

#include <benchmark/benchmark.h>

namespace {
// One size only: sizes interleaved would time each click after another size's, not warm. The
// benchmarks still take it as their argument, which names them.
constexpr int kRooms = kOnliveRooms;

OnliveService *g_service = nullptr;

// A thousand bookmarks, every third of them on live.
RoomList bookmarks()
{
    RoomList rows;
    for (int i = 0; i < 1000; ++i) {
        RoomRow b;
        b[RoomRow::RoomId] = QString::number(SampleData::kFirstRoomId + i * 3);
        b[RoomRow::Name] = QStringLiteral("お気に入り%1").arg(i);
        b[RoomRow::Kind] = g_BMKind[i % kKindCount];
        rows.append(b);
    }
    return rows;
}

void BM_BareDownloadParse(benchmark::State &state)
{
    bareDownloadParse(state, g_service->webRoot());
}

void BM_WholeClick(benchmark::State &state)
{
    resetTables();
    matchListColumns(ListViewKind::Rooms, RoomListModel::captions(ListViewKind::Rooms));
    matchListColumns(ListViewKind::Bookmarks, RoomListModel::captions(ListViewKind::Bookmarks));
    CurlHttpClient http;
    ServiceClient client(http, ServiceAddresses(g_service->webRoot()));
    RoomSources sources;
    *sources.BMList = bookmarks();
    RoomDisplay display;
    RoomListModel rooms(ListViewKind::Rooms);
    rooms.setDisplay(&display);
    RoomListModel marks(ListViewKind::Bookmarks);
    marks.setRows(sources.BMList);
    sources.PC_OptionChange(SourceTab::Onlive);
    // The lists have held an earlier click, as the bare parse's parser has parsed before: both are
    // timed in their steady state, not their first use.
    sources.fillOnlive(client, 0, QStringLiteral("すべて"));
    sources.releaseReplaced();
    const double faults = pageFaultsSoFar();
    for (auto _ : state) {
        rooms.setItemCount(0);
        sources.fillOnlive(client, 0, QStringLiteral("すべて"));
        rooms.setRows(sources.DispList);
        benchmark::DoNotOptimize(measureColumns(ListViewKind::Rooms, *sources.DispList, &display, rooms.columnCount()));
        rooms.setItemCount(int(sources.DispList->size()));
        benchmark::DoNotOptimize(
            measureColumns(ListViewKind::Bookmarks, *sources.BMList, nullptr, marks.columnCount()));
        marks.setItemCount(int(sources.BMList->size()));
        // The window frees the replaced rows after the new ones are painted.
        state.PauseTiming();
        sources.releaseReplaced();
        state.ResumeTiming();
    }
    state.counters["faults"] = benchmark::Counter(pageFaultsSoFar() - faults, benchmark::Counter::kAvgIterations);
    state.counters["rows"] = double(sources.DispList->size());
}

BENCHMARK(BM_BareDownloadParse)->Arg(kRooms)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeClick)->Arg(kRooms)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    OnliveService service; // gone before the program ends
    g_service = &service;
    if (service.webRoot().isEmpty()) {
        std::fprintf(stderr, "service stub: %s\n", qPrintable(service.error()));
        return 1;
    }
    return runRatioBenchmarks(argc, argv,
                              {
                                  {"on-live click / bare download+parse, 10000 rooms", "BM_WholeClick/10000",
                                   "BM_BareDownloadParse/10000", 3},
                              });
}
