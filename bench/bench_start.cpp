// Start to idle of the whole program under Qt's offscreen platform, each start a new process: a
// program folder with long lists (100,000 reservations, 5,000 bookmarks, 10,000 event viewings) and a
// 100 MB log against an empty one.
#include "ProgramFixture.h"

#include "LargeFolder.h"
#include "PairRatios.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>

#include <cstdio>
#include <cstring>

#include <sys/resource.h>
#include <unistd.h>

namespace {
constexpr char kChildFlag[] = "--start-in";

// In the child process: the program started from the folder of this program path, shown and run
// until idle. Prints the CPU time the process took from its own start, in milliseconds, and the
// page faults it met, and ends there: the teardown is not part of a start.
[[noreturn]] void startAndReport(const QString &exe)
{
    ProgramFixture program(QStringLiteral("user"), QStringLiteral("host"), exe);
    program.start();
    FormMain->show();
    QApplication::processEvents();
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    std::printf("%.3f %.0f\n", ms(usage.ru_utime) + ms(usage.ru_stime), pageFaultsSoFar());
    std::fflush(stdout);
    program.dir.remove(); // the fixture's own folder, unused here; nothing else is torn down
    ::_exit(0);
}

// The two program folders, made once.
struct Folders
{
    Folders() { writeLargeFolder(large.system); }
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
        const QList<QByteArray> report = child.readAllStandardOutput().trimmed().split(' ');
        bool read = report.size() == 2;
        const double ms = read ? report[0].toDouble(&read) : 0;
        const double faults = read ? report[1].toDouble(&read) : 0;
        if (!finished || !read) {
            state.SkipWithError("the started program did not report");
            break;
        }
        state.SetIterationTime(ms / 1e3);
        state.counters["faults"] = faults;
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
