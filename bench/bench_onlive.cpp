// The on-live road from reply bytes to sorted room rows, stage by stage, beside a bare parse of the
// same bytes.
#include "core/RoomOrder.h"
#include "core/Tables.h"
#include "service/Reply.h"
#include "service/RoomReaders.h"
#include "service/ServiceAddresses.h"

#include "SampleData.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <map>
#include <vector>

namespace {
const QByteArray &sampleBytes(int rooms)
{
    static std::map<int, QByteArray> cache;
    auto it = cache.find(rooms);
    if (it == cache.end())
        it = cache.emplace(rooms, SampleData(SampleOptions{rooms, 1765000000}).onlives()).first;
    return it->second;
}

// Step 5: the genre id of each block looked up in the genre table.
void noteBlocks(const WorkGrid &blocks)
{
    for (int g = 0; g < kGenreCount; ++g)
        defGenre[g].OnliveIndex = -1;
    for (int r = 1; r < blocks.rowCount(); ++r) {
        const QString id = blocks.cell(0, r);
        for (int g = 0; g < kGenreCount; ++g) {
            if (defGenre[g].GenreId == id)
                defGenre[g].OnliveIndex = r - 1;
        }
    }
}

std::vector<WorkGridPtr> genreGrids(const WorkGrid &blocks)
{
    std::vector<WorkGridPtr> grids;
    for (int g = 0; g < kGenreCount; ++g) {
        if (defGenre[g].OnliveIndex >= 0)
            grids.push_back(blocks.reply()->grid(ServiceRoots::onliveBlock(defGenre[g].OnliveIndex), true));
    }
    return grids;
}

RoomList readRows(const std::vector<WorkGridPtr> &grids)
{
    RoomList rows;
    for (const WorkGridPtr &g : grids)
        GetGridStringOnlive(*g, rows);
    return rows;
}

void setBytes(benchmark::State &state, int rooms)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * sampleBytes(rooms).size());
    state.counters["rooms"] = rooms;
}

void BM_BareParse(benchmark::State &state)
{
    const int rooms = int(state.range(0));
    const QByteArray &bytes = sampleBytes(rooms);
    const simdjson::padded_string padded(bytes.constData(), size_t(bytes.size()));
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element doc;
        if (parser.parse(padded).get(doc))
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(doc);
    }
    setBytes(state, rooms);
}

void BM_Stage1_Parse(benchmark::State &state)
{
    const int rooms = int(state.range(0));
    for (auto _ : state) {
        QByteArray body = sampleBytes(rooms);
        benchmark::DoNotOptimize(Reply::parse(std::move(body)));
    }
    setBytes(state, rooms);
}

void BM_Stage2_GridOnlives(benchmark::State &state)
{
    const int rooms = int(state.range(0));
    const auto reply = Reply::parse(sampleBytes(rooms));
    for (auto _ : state) {
        WorkGridPtr blocks = reply->grid(ServiceRoots::Onlives, true);
        noteBlocks(*blocks);
        benchmark::DoNotOptimize(blocks);
    }
    setBytes(state, rooms);
}

void BM_Stage3_GenreGrids(benchmark::State &state)
{
    const int rooms = int(state.range(0));
    const auto reply = Reply::parse(sampleBytes(rooms));
    const WorkGridPtr blocks = reply->grid(ServiceRoots::Onlives, true);
    noteBlocks(*blocks);
    for (auto _ : state)
        benchmark::DoNotOptimize(genreGrids(*blocks));
    setBytes(state, rooms);
}

void BM_Stage4_Readers(benchmark::State &state)
{
    const int rooms = int(state.range(0));
    const auto reply = Reply::parse(sampleBytes(rooms));
    const WorkGridPtr blocks = reply->grid(ServiceRoots::Onlives, true);
    noteBlocks(*blocks);
    const std::vector<WorkGridPtr> grids = genreGrids(*blocks);
    for (auto _ : state)
        benchmark::DoNotOptimize(readRows(grids));
    setBytes(state, rooms);
}

void BM_Stage5_Sort(benchmark::State &state)
{
    const int rooms = int(state.range(0));
    const auto reply = Reply::parse(sampleBytes(rooms));
    const WorkGridPtr blocks = reply->grid(ServiceRoots::Onlives, true);
    noteBlocks(*blocks);
    const RoomList rows = readRows(genreGrids(*blocks));
    RoomList copy;
    for (auto _ : state) {
        // Unsorted input for each round, made (and the last round's dropped) outside the timing.
        state.PauseTiming();
        copy = rows;
        copy.detach();
        state.ResumeTiming();
        sortRooms(copy, ListSortKey, CompareLists);
        benchmark::DoNotOptimize(copy);
    }
    setBytes(state, rooms);
}

// The copy stage 5 makes outside its timing, measured on its own.
void BM_Stage5_Copy(benchmark::State &state)
{
    const int rooms = int(state.range(0));
    const auto reply = Reply::parse(sampleBytes(rooms));
    const WorkGridPtr blocks = reply->grid(ServiceRoots::Onlives, true);
    noteBlocks(*blocks);
    const RoomList rows = readRows(genreGrids(*blocks));
    for (auto _ : state) {
        RoomList copy = rows;
        copy.detach();
        benchmark::DoNotOptimize(copy);
    }
    setBytes(state, rooms);
}

void BM_WholeRoad(benchmark::State &state)
{
    const int rooms = int(state.range(0));
    for (auto _ : state) {
        QByteArray body = sampleBytes(rooms);
        const auto reply = Reply::parse(std::move(body));
        const WorkGridPtr blocks = reply->grid(ServiceRoots::Onlives, true);
        noteBlocks(*blocks);
        RoomList rows = readRows(genreGrids(*blocks));
        sortRooms(rows, ListSortKey, CompareLists);
        benchmark::DoNotOptimize(rows);
    }
    setBytes(state, rooms);
}

#define LW_SIZES Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_BareParse)->LW_SIZES;
BENCHMARK(BM_Stage1_Parse)->LW_SIZES;
BENCHMARK(BM_Stage2_GridOnlives)->LW_SIZES;
BENCHMARK(BM_Stage3_GenreGrids)->LW_SIZES;
BENCHMARK(BM_Stage4_Readers)->LW_SIZES;
BENCHMARK(BM_Stage5_Sort)->LW_SIZES;
BENCHMARK(BM_Stage5_Copy)->LW_SIZES;
BENCHMARK(BM_WholeRoad)->LW_SIZES;
} // namespace

BENCHMARK_MAIN();
