// Opening the room information window with a memo of months of use against one of a few days: one
// listener list of 3,000 viewers, a sixth of them in the memo, looked up (name and category) in a
// memo of 100,000 rows and in one of 1,000. The first-sight inserts are rolled back, so every
// opening meets the same file.
#include "memo/ViewerMemo.h"

#include "MemoFiles.h"
#include "PairRatios.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {
constexpr int kListed = 3000;
constexpr int kKnown = 500;

QString userId(int i)
{
    return QString::number(7000000 + i * 13);
}

// A memo file of `rows` rows: the first kKnown listed viewers, then viewers never listed.
QString makeMemo(const QTemporaryDir &dir, int rows)
{
    const QString path = dir.filePath(QStringLiteral("memo%1.db3").arg(rows));
    writeMemoFile(path, rows, [](int i) {
        const QString name = QStringLiteral("メモ%1").arg(i);
        return SeedRow{i < kKnown ? userId(i) : QString::number(9000000 + i), name, name};
    });
    return path;
}

struct Memos
{
    QTemporaryDir dir;
    QString small = makeMemo(dir, 1000);
    QString large = makeMemo(dir, 100000);
    QStringList ids, names;
    Memos()
    {
        for (int i = 0; i < kListed; ++i) {
            ids << userId(i);
            names << QStringLiteral("視聴者%1").arg(i);
        }
    }
};

Memos *g_memos = nullptr;

void openList(const QString &path)
{
    ViewerMemo memo(path, true);
    memo.beginList();
    for (int i = 0; i < kListed; ++i) {
        benchmark::DoNotOptimize(memo.GetRealName(g_memos->ids.at(i), g_memos->names.at(i)));
        benchmark::DoNotOptimize(memo.GetMode(g_memos->ids.at(i)));
    }
    memo.endList(false);
    memo.FreeSQlite3();
}

void BM_MemoOpen(benchmark::State &state)
{
    const QString &path = state.range(0) == 1000 ? g_memos->small : g_memos->large;
    for (auto _ : state)
        openList(path);
}
BENCHMARK(BM_MemoOpen)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    Memos memos;
    g_memos = &memos;
    // The first opening of each file does what a user's first opening after the update does once.
    openList(memos.small);
    openList(memos.large);
    return runRatioBenchmarks(
        argc, argv, {{"memo opening, 3000 viewers, 100k / 1k memo rows", "BM_MemoOpen/100000", "BM_MemoOpen/1000", 2}});
}
