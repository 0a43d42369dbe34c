// The on-live click through the program's real window (xcb; bench/run.sh gives it Xvfb with a window
// manager), as the user waits for it: from the press of "ButtonOnlive" until the room list has
// painted the rows (what the event loop runs after that paint, such as freeing the rows replaced, is
// left out), in wall-clock time, beside the bare download and parse of the same reply from
// the loopback service stub, also in wall-clock time. Both fetch from a stub that has sat idle since
// the last fetch, as it does between two clicks of a user.
#include "OnliveService.h"
#include "PairRatios.h"
#include "ProgramFixture.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>

#include <cstdio>

namespace {
OnliveService *g_service = nullptr;

// Notes when the widget it watches has painted. The paint is delivered from here, so the time is
// taken once the rows are drawn, before whatever the event loop runs after it.
class PaintWatch : public QObject
{
public:
    int paints = 0;
    QElapsedTimer clock;
    qint64 paintedAt = 0; // ns on clock
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_delivering)
            return false;
        m_delivering = true;
        QCoreApplication::sendEvent(watched, event);
        m_delivering = false;
        paintedAt = clock.nsecsElapsed();
        ++paints;
        return true;
    }

private:
    bool m_delivering = false;
};

// Presses the button and runs the event loop until the list has painted after it; the seconds from
// the press to the rows drawn, or a negative value when that did not happen within the deadline or
// the list stayed empty.
double clickUntilPainted(QPushButton *button, QAbstractItemView *list, PaintWatch &watch)
{
    const int before = watch.paints;
    const qint64 pressed = watch.clock.nsecsElapsed();
    button->click();
    while (watch.paints == before && watch.clock.nsecsElapsed() - pressed < qint64(kWaitDeadlineMs) * 1000000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (watch.paints == before || list->model()->rowCount() == 0)
        return -1;
    return double(watch.paintedAt - pressed) / 1e9;
}

void BM_BareDownloadParse(benchmark::State &state)
{
    bareDownloadParse(state, g_service->webRoot());
}

void BM_WindowClick(benchmark::State &state)
{
    ProgramFixture program;
    QFile ini(program.path(QStringLiteral(".ini")));
    if (!ini.open(QIODevice::WriteOnly) ||
        ini.write("[Service]\nWebRoot=" + g_service->webRoot().toUtf8() + "\n") <= 0) {
        state.SkipWithError("cannot write the program's INI file");
        return;
    }
    ini.close();
    if (!program.startShown()) {
        state.SkipWithError("the main window did not come up");
        return;
    }
    auto *button = ProgramFixture::control<QPushButton>(QStringLiteral("ButtonOnlive"));
    auto *list = ProgramFixture::control<QAbstractItemView>(QStringLiteral("ListView1"));
    PaintWatch watch;
    watch.clock.start();
    list->viewport()->installEventFilter(&watch);
    // The list has shown two earlier clicks, as the bare parse's parser has parsed before: a fill
    // replaces two lists, and each takes its room for good the first time it is refilled.
    for (int warm = 0; warm < 2; ++warm) {
        if (clickUntilPainted(button, list, watch) < 0) {
            state.SkipWithError("the on-live list was not shown");
            return;
        }
    }
    const double faults = pageFaultsSoFar();
    for (auto _ : state) {
        const double seconds = clickUntilPainted(button, list, watch);
        if (seconds < 0) {
            state.SkipWithError("the on-live list was not shown");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["faults"] = benchmark::Counter(pageFaultsSoFar() - faults, benchmark::Counter::kAvgIterations);
    state.counters["rows"] = double(list->model()->rowCount());
    list->viewport()->removeEventFilter(&watch);
}

BENCHMARK(BM_BareDownloadParse)->Arg(kOnliveRooms)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowClick)->Arg(kOnliveRooms)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    OnliveService service; // gone before the application
    g_service = &service;
    if (service.webRoot().isEmpty()) {
        std::fprintf(stderr, "service stub: %s\n", qPrintable(service.error()));
        return 1;
    }
    // A repetition of a few clicks is mostly the host's noise: each is timed over a dozen or more.
    return runRatioBenchmarks(argc, argv,
                              {
                                  {"on-live click through the window / bare download+parse (xcb, wall)",
                                   "BM_WindowClick/10000/manual_time", "BM_BareDownloadParse/10000", 3, "", true},
                              },
                              15, 0.3);
}
