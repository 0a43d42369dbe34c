// Start to idle of the whole program under Qt's offscreen platform, each start a new process: a
// program folder with long lists (100,000 reservations, 5,000 bookmarks, 10,000 event viewings) and a
// 100 MB log against an empty one.
#include "ProgramFixture.h"

#include "core/FileNaming.h"
#include "core/ListStore.h"
#include "core/Tables.h"

#include "PairRatios.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <cstring>

#include <sys/resource.h>
#include <unistd.h>

namespace {
constexpr char kChildFlag[] = "--start-in";

// The lists written through the program's own list store, as a long use of the program leaves them.
void writeLargeFolder(const ProgramFixture &program)
{
    ListSet lists;
    for (int i = 0; i < 5000; ++i) {
        RoomRow b;
        b[RoomRow::Name] = QStringLiteral("お気に入りの配信者%1").arg(i);
        b[RoomRow::RoomName] = QStringLiteral("ルーム%1").arg(i);
        b[RoomRow::RoomId] = QString::number(100001 + i);
        b[RoomRow::UrlKey] = QStringLiteral("room_%1").arg(i);
        b[RoomRow::Kind] = g_BMKind[i % kKindCount];
        lists.BMList.append(b);
    }
    QList<ScheduleEntry> reservations;
    for (int i = 0; i < 100000; ++i) {
        ScheduleEntry e;
        e.Caption = QStringLiteral("2027/%1/%2 %3:%4")
                        .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                        .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                        .arg(i % 24, 2, 10, QLatin1Char('0'))
                        .arg(i % 60, 2, 10, QLatin1Char('0'));
        e.Action = g_ScheMode2[i % kScheModeCount];
        e.RoomName = QStringLiteral("ルーム%1").arg(i % 5000);
        e.BaseLabel = QStringLiteral("%1 21:00").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        e.UrlKey = QStringLiteral("room_%1").arg(i % 5000);
        e.RoomId = QString::number(100001 + i % 5000);
        reservations.append(e);
    }
    lists.Sche.addAll(reservations);
    QList<EventViewEntry> views;
    for (int i = 0; i < 10000; ++i)
        views.append({QStringLiteral("2026/12/13 10:00"), QString::number(100001 + i % 5000),
                      QStringLiteral("ルーム%1").arg(i % 5000), QStringLiteral("room_%1").arg(i % 5000)});
    lists.Events.addAll(views);
    const FileNaming naming(program.system);
    ListStore(naming).save(lists);

    QFile log(naming.logPath());
    if (!log.open(QIODevice::WriteOnly))
        return;
    const QString line = QStringLiteral("[2026/12/13 09:00:00]LoopRoom(01/10):12/13 08:00:101:ルーム名前:room_key\n");
    QString block;
    for (int i = 0; i < 1000; ++i)
        block += line;
    const QByteArray bytes(reinterpret_cast<const char *>(block.utf16()), block.size() * 2);
    while (log.size() < 100LL * 1024 * 1024)
        log.write(bytes);
}

// In the child process: the program started from the folder of this program path, shown and run
// until idle. Prints the CPU time the process took from its own start, in milliseconds, and ends
// there: the teardown is not part of a start.
[[noreturn]] void startAndReport(const QString &exe)
{
    ProgramFixture program(QStringLiteral("user"), QStringLiteral("host"), exe);
    program.start();
    FormMain->show();
    QApplication::processEvents();
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    std::printf("%.3f\n", ms(usage.ru_utime) + ms(usage.ru_stime));
    std::fflush(stdout);
    program.dir.remove(); // the fixture's own folder, unused here; nothing else is torn down
    ::_exit(0);
}

// The two program folders, made once.
struct Folders
{
    Folders() { writeLargeFolder(large); }
    ProgramFixture empty;
    ProgramFixture large;
};
Folders *g_folders = nullptr;

// A start is a new process, as the user's is: its CPU time from exec to idle, Qt's own start and
// the memory the lists first take included.
void BM_StartToIdle(benchmark::State &state)
{
    const QString exe = (state.range(0) != 0 ? g_folders->large : g_folders->empty).system.executablePath();
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildFlag), exe});
        const bool finished =
            child.waitForFinished(60000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
        bool read = false;
        const double ms = child.readAllStandardOutput().trimmed().toDouble(&read);
        if (!finished || !read) {
            state.SkipWithError("the started program did not report");
            break;
        }
        state.SetIterationTime(ms / 1e3);
    }
}

BENCHMARK(BM_StartToIdle)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], kChildFlag) == 0)
        startAndReport(QString::fromLocal8Bit(argv[2]));
    Folders folders; // gone before the application
    g_folders = &folders;
    return runRatioBenchmarks(argc, argv,
                              {
                                  {"start to idle, large folder / empty (new process, offscreen, CPU)",
                                   "BM_StartToIdle/1/manual_time", "BM_StartToIdle/0/manual_time", 2, "", true},
                              });
}
