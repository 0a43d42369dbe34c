// The whole on-live fill, from the reply's bytes to the rows shown (readers, genre choice, bookmark
// merge, sort, column widths, model reset; no network), beside a bare parse of the same bytes. The
// rows it replaced are freed after the new ones are shown, as the window does, outside the timing.
#include "core/Tables.h"
#include "platform/HttpClient.h"
#include "service/ListWidth.h"
#include "service/RoomDisplay.h"
#include "service/RoomListModel.h"
#include "service/RoomSources.h"
#include "service/ServiceClient.h"

#include "PairRatios.h"
#include "SampleData.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <map>

namespace {
const QByteArray &sampleBytes(int rooms)
{
    static std::map<int, QByteArray> cache;
    auto it = cache.find(rooms);
    if (it == cache.end())
        it = cache.emplace(rooms, SampleData(SampleOptions{rooms, 1765000000}).onlives()).first;
    return it->second;
}

// Answers every request with the same bytes, as a service on the same machine would.
class BytesClient : public HttpClient
{
public:
    explicit BytesClient(QByteArray body) : m_body(std::move(body)) {}
    HttpResponse get(const QString &) override { return {200, m_body, "application/json"}; }

private:
    QByteArray m_body;
};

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

void BM_BareParse(benchmark::State &state)
{
    const QByteArray &bytes = sampleBytes(int(state.range(0)));
    const simdjson::padded_string padded(bytes.constData(), size_t(bytes.size()));
    simdjson::dom::parser parser;
    simdjson::dom::element warm;
    if (parser.parse(padded).get(warm)) // the parser's buffers are allocated once, outside the timing
        state.SkipWithError("parse failed");
    for (auto _ : state) {
        simdjson::dom::element doc;
        if (parser.parse(padded).get(doc))
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(doc);
    }
}

void BM_WholeFill(benchmark::State &state)
{
    resetTables();
    matchListColumns(ListViewKind::Rooms, RoomListModel::captions(ListViewKind::Rooms));
    matchListColumns(ListViewKind::Bookmarks, RoomListModel::captions(ListViewKind::Bookmarks));
    BytesClient http(sampleBytes(int(state.range(0))));
    ServiceClient client(http, ServiceAddresses(QStringLiteral("http://127.0.0.1:1")));
    RoomSources sources;
    *sources.BMList = bookmarks();
    RoomDisplay display;
    RoomListModel rooms(ListViewKind::Rooms);
    rooms.setDisplay(&display);
    RoomListModel marks(ListViewKind::Bookmarks);
    marks.setRows(sources.BMList);
    sources.PC_OptionChange(SourceTab::Onlive);
    // The lists have held an earlier fill, as the bare parse's parser has parsed before: both are
    // timed in their steady state, not their first use.
    sources.fillOnlive(client, 0, QStringLiteral("すべて"));
    sources.releaseReplaced();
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
    state.counters["rows"] = double(sources.DispList->size());
}

#define LW_SIZES Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_BareParse)->LW_SIZES;
BENCHMARK(BM_WholeFill)->LW_SIZES;
} // namespace

int main(int argc, char **argv)
{
    return runRatioBenchmarks(
        argc, argv,
        {
            {"on-live fill / bare parse, 3000 rooms", "BM_WholeFill/3000", "BM_BareParse/3000", 4},
            {"on-live fill / bare parse, 10000 rooms", "BM_WholeFill/10000", "BM_BareParse/10000", 4},
        });
}
