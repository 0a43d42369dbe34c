// The viewer memo over one listener list of 2,000 viewers, half of them already in the memo: the
// lookups and first-sight inserts of the memo against bare prepared SQLite selects and inserts of
// the same rows, the inserts of one list in one transaction in both.
#include "memo/ListenerTables.h"
#include "memo/ViewerMemo.h"
#include "service/ListenerReaders.h"
#include "service/Reply.h"

#include "MemoFiles.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {
constexpr int kViewers = 2000;

QString userId(int i)
{
    return QString::number(500000 + i * 7);
}

QString viewerName(int i)
{
    return QStringLiteral("視聴者%1").arg(i);
}

// A memo file holding every second viewer of the list, made once and copied for each run.
class Seed
{
public:
    Seed()
    {
        seeded = dir.path() + QStringLiteral("/seed.db3");
        work = dir.path() + QStringLiteral("/work.db3");
        writeMemoFile(seeded, kViewers / 2, [](int k) {
            return SeedRow{userId(2 * k), viewerName(2 * k), QStringLiteral("メモ%1").arg(2 * k)};
        });
    }
    void fresh() const
    {
        QFile::remove(work);
        QFile::copy(seeded, work);
    }
    QTemporaryDir dir;
    QString seeded;
    QString work;
};

const Seed &seed()
{
    static const Seed s;
    return s;
}

// Bare SQLite: per viewer one prepared select; a viewer not found is inserted.
void BM_BareSqlite(benchmark::State &state)
{
    const Seed &s = seed();
    std::vector<QByteArray> ids, names;
    for (int i = 0; i < kViewers; ++i) {
        ids.push_back(userId(i).toUtf8());
        names.push_back(viewerName(i).toUtf8());
    }
    for (auto _ : state) {
        state.PauseTiming();
        s.fresh();
        state.ResumeTiming();
        sqlite3 *db = nullptr;
        sqlite3_open_v2(s.work.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt *find = nullptr;
        sqlite3_stmt *add = nullptr;
        sqlite3_prepare_v2(db, "SELECT UserId, Name, Real, Mode FROM user WHERE UserId = ?1 LIMIT 1", -1, &find,
                           nullptr);
        sqlite3_prepare_v2(db, "INSERT INTO user (UserId, Name, Real, Mode) VALUES (?1, ?2, ?2, '一般')", -1, &add,
                           nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < kViewers; ++i) {
            sqlite3_bind_text(find, 1, ids[std::size_t(i)].constData(), -1, SQLITE_STATIC);
            const bool found = sqlite3_step(find) == SQLITE_ROW;
            if (found)
                benchmark::DoNotOptimize(sqlite3_column_text(find, 2));
            sqlite3_reset(find);
            if (!found) {
                sqlite3_bind_text(add, 1, ids[std::size_t(i)].constData(), -1, SQLITE_STATIC);
                sqlite3_bind_text(add, 2, names[std::size_t(i)].constData(), -1, SQLITE_STATIC);
                sqlite3_step(add);
                sqlite3_reset(add);
            }
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_finalize(find);
        sqlite3_finalize(add);
        sqlite3_close(db);
    }
}
BENCHMARK(BM_BareSqlite)->Unit(benchmark::kMillisecond);

// The memo: name then category of every viewer, as a listener reader asks for them.
void BM_MemoLookups(benchmark::State &state)
{
    const Seed &s = seed();
    QStringList ids, names;
    for (int i = 0; i < kViewers; ++i) {
        ids << userId(i);
        names << viewerName(i);
    }
    for (auto _ : state) {
        state.PauseTiming();
        s.fresh();
        state.ResumeTiming();
        ViewerMemo memo(s.work, true);
        memo.beginList();
        for (int i = 0; i < kViewers; ++i) {
            benchmark::DoNotOptimize(memo.GetRealName(ids.at(i), names.at(i)));
            benchmark::DoNotOptimize(memo.GetMode(ids.at(i)));
        }
        memo.endList(true);
        memo.FreeSQlite3();
    }
}
BENCHMARK(BM_MemoLookups)->Unit(benchmark::kMillisecond);

// The whole reading of the list's reply into its rows, memo included (for reference).
void BM_ReadListWithMemo(benchmark::State &state)
{
    const Seed &s = seed();
    QByteArray json = "{\"ranking\":[";
    for (int i = 0; i < kViewers; ++i) {
        json += (i ? "," : "") + QStringLiteral("{\"rank\":%1,\"name\":\"%2\",\"point\":%3,\"user_id\":%4}")
                                     .arg(i + 1)
                                     .arg(viewerName(i))
                                     .arg(100000 - i)
                                     .arg(userId(i))
                                     .toUtf8();
    }
    json += "]}";
    const WorkGridPtr grid = Reply::parse(json)->grid(QStringLiteral("ranking"), true);
    for (auto _ : state) {
        state.PauseTiming();
        s.fresh();
        state.ResumeTiming();
        ViewerMemo memo(s.work, true);
        ListenerTables tables;
        readListeners(ListenerList::Event, *grid, memo, tables);
        memo.FreeSQlite3();
        benchmark::DoNotOptimize(tables.rows(ListenerList::Event).size());
    }
}
BENCHMARK(BM_ReadListWithMemo)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
