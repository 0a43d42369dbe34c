// Start to idle of the built program itself through its real window, as the user waits for it: the
// program, copied into a program folder, is started on the X display (bench/run.sh gives it Xvfb with
// a window manager) and timed in wall-clock time from its exec until its main window is shown and it
// has gone back to its event loop. A folder with long lists (as bench_start writes them) against an
// empty one. With LW_AGAINST_PROGRAM=<another build's program> the long folder is also started by
// that build, in the same interleaved run, so two builds compare in absolute time on one machine.
//
// "Back to its event loop": once the window is mapped, the program is asked twice in a row to
// answer a window manager's ping (_NET_WM_PING). Its toolkit answers between two rounds of its event
// loop, so the second answer comes after the round that painted the first expose.
#include "LargeFolder.h"
#include "PairRatios.h"

#include "platform/SystemInfo.h"

#include "FakeSystemInfo.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto kStartDeadline = std::chrono::seconds(60);

// A program folder: the program copied in as "Lanternwick", its files named for this user and host.
struct ProgramFolder
{
    explicit ProgramFolder(const QString &program, bool large)
    {
        const QString exe = dir.filePath(QStringLiteral("Lanternwick"));
        ok = dir.isValid() && QFile::copy(program, exe) &&
             QFile::setPermissions(exe, QFile::permissions(exe) | QFile::ExeOwner);
        if (ok && large) {
            const HostSystemInfo host;
            writeLargeFolder(FakeSystemInfo(exe, host.userName(), host.hostName()));
        }
        path = exe.toStdString();
    }
    QTemporaryDir dir;
    std::string path;
    bool ok = false;
};

// What a started program had done by the time it was idle.
struct StartFigures
{
    double faults = 0;
};

std::optional<StartFigures> readFigures(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    // after the name: state, ppid, pgrp, session, tty, tpgid, flags, minflt, cminflt, majflt
    std::istringstream fields(text.substr(close + 2));
    std::string skip;
    double minflt = 0, cminflt = 0, majflt = 0;
    for (int i = 0; i < 7; ++i)
        fields >> skip;
    if (!(fields >> minflt >> cminflt >> majflt))
        return std::nullopt;
    return StartFigures{minflt + majflt};
}

// The X side: finds the started program's main window and pings it.
class WindowWatch
{
public:
    WindowWatch() : m_display(XOpenDisplay(nullptr))
    {
        if (!m_display)
            return;
        // A window may go between the list that names it and the look at it (the splash does).
        XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
        m_root = DefaultRootWindow(m_display);
        m_clientList = XInternAtom(m_display, "_NET_CLIENT_LIST", False);
        m_pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
        m_typeAtom = XInternAtom(m_display, "_NET_WM_WINDOW_TYPE", False);
        m_normal = XInternAtom(m_display, "_NET_WM_WINDOW_TYPE_NORMAL", False);
        m_protocols = XInternAtom(m_display, "WM_PROTOCOLS", False);
        m_ping = XInternAtom(m_display, "_NET_WM_PING", False);
        // The program's answers go to the root window's structure listeners; new windows show in
        // the client list.
        XSelectInput(m_display, m_root, PropertyChangeMask | StructureNotifyMask);
        XSync(m_display, False);
    }
    ~WindowWatch()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    WindowWatch(const WindowWatch &) = delete;
    WindowWatch &operator=(const WindowWatch &) = delete;

    bool ok() const { return m_display != nullptr; }

    // Waits until the program with this id has answered two pings in a row after its main window
    // was mapped; false when it ended or did not get there in time.
    bool waitUntilIdle(pid_t pid)
    {
        const auto deadline = Clock::now() + kStartDeadline;
        Window main = 0;
        int answered = 0;
        long token = 0;
        const auto ping = [&] {
            XEvent e{};
            e.xclient.type = ClientMessage;
            e.xclient.window = main;
            e.xclient.message_type = m_protocols;
            e.xclient.format = 32;
            e.xclient.data.l[0] = long(m_ping);
            e.xclient.data.l[1] = ++token;
            e.xclient.data.l[2] = long(main);
            XSendEvent(m_display, main, False, NoEventMask, &e);
            XFlush(m_display);
        };
        const auto lookForMain = [&] {
            main = mainWindowOf(pid);
            if (!main)
                return;
            // Selected before the state is read, so a map in between is heard.
            XSelectInput(m_display, main, StructureNotifyMask);
            XWindowAttributes a{};
            if (XGetWindowAttributes(m_display, main, &a) && a.map_state == IsViewable)
                ping();
        };
        lookForMain();
        while (Clock::now() < deadline) {
            if (!XPending(m_display)) {
                int status = 0;
                if (::waitpid(pid, &status, WNOHANG) == pid)
                    return false;
                pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
                ::poll(&fd, 1, 20);
                continue;
            }
            XEvent e;
            XNextEvent(m_display, &e);
            if (!main && e.type == PropertyNotify && e.xproperty.window == m_root && e.xproperty.atom == m_clientList) {
                lookForMain();
            } else if (main && e.type == MapNotify && e.xmap.window == main && token == 0) {
                ping();
            } else if (main && e.type == ClientMessage && e.xclient.message_type == m_protocols &&
                       Atom(e.xclient.data.l[0]) == m_ping && e.xclient.data.l[1] == token && token > 0) {
                if (++answered == 2)
                    return true;
                ping();
            }
        }
        return false;
    }

private:
    // A managed normal window of that process (not its splash).
    Window mainWindowOf(pid_t pid)
    {
        Window found = 0;
        const auto windows = property(m_root, m_clientList, XA_WINDOW);
        for (unsigned long i = 0; i < windows.count && !found; ++i) {
            const Window w = reinterpret_cast<const Window *>(windows.data.get())[i];
            const auto pids = property(w, m_pidAtom, XA_CARDINAL);
            const auto types = property(w, m_typeAtom, XA_ATOM);
            const bool ours = pids.count == 1 && reinterpret_cast<const unsigned long *>(pids.data.get())[0] ==
                                                     static_cast<unsigned long>(pid);
            const bool normal = types.count >= 1 && reinterpret_cast<const Atom *>(types.data.get())[0] == m_normal;
            if (ours && normal)
                found = w;
        }
        return found;
    }

    struct Property
    {
        std::unique_ptr<unsigned char, int (*)(void *)> data{nullptr, XFree};
        unsigned long count = 0;
    };
    Property property(Window w, Atom name, Atom type)
    {
        Property p;
        Atom actualType = 0;
        int format = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(m_display, w, name, 0, 4096, False, type, &actualType, &format, &p.count, &after,
                               &data) != Success) {
            p.count = 0;
            return p;
        }
        p.data.reset(data);
        if (actualType != type || format != 32)
            p.count = 0;
        return p;
    }

    Display *m_display;
    Window m_root = 0;
    Atom m_clientList = 0, m_pidAtom = 0, m_typeAtom = 0, m_normal = 0, m_protocols = 0, m_ping = 0;
};

struct Setup
{
    WindowWatch *watch = nullptr;
    const ProgramFolder *folders[3] = {};
};
Setup g_setup;

// A start is a new process from the program's own folder, as the user's is: wall-clock time from
// its exec to its first idle after the main window is shown, then it is ended: the teardown is not
// part of a start, and nothing is saved.
void BM_WindowStart(benchmark::State &state)
{
    const ProgramFolder &folder = *g_setup.folders[state.range(0)];
    for (auto _ : state) {
        char *argv[] = {const_cast<char *>(folder.path.c_str()), nullptr};
        pid_t pid = 0;
        const auto begin = Clock::now();
        if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("the program could not be started");
            break;
        }
        const bool idle = g_setup.watch->waitUntilIdle(pid);
        const auto end = Clock::now();
        const auto figures = readFigures(pid);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        if (!idle || !figures) {
            state.SkipWithError("the program's window did not come up and answer");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        state.counters["faults"] = figures->faults;
    }
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    WindowWatch watch;
    if (!watch.ok()) {
        std::fprintf(stderr, "no X display: run this under Xvfb with a window manager (bench/run.sh does)\n");
        return 2;
    }
    const QString program = QStringLiteral(LW_BINARY_DIR "/lanternwick");
    const char *against = std::getenv("LW_AGAINST_PROGRAM");
    const ProgramFolder empty(program, false);
    const ProgramFolder large(program, true);
    std::unique_ptr<ProgramFolder> other;
    if (against && *against)
        other = std::make_unique<ProgramFolder>(QString::fromLocal8Bit(against), true);
    if (!empty.ok || !large.ok || (other && !other->ok)) {
        std::fprintf(stderr, "the program folders could not be made (is %s built?)\n", qPrintable(program));
        return 2;
    }
    g_setup = {&watch, {&empty, &large, other.get()}};

    auto *bench = benchmark::RegisterBenchmark("BM_WindowStart", BM_WindowStart);
    bench->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    std::vector<RatioGoal> goals{
        {"start to idle through the window, large folder / empty (xcb, wall)", "BM_WindowStart/1/manual_time",
         "BM_WindowStart/0/manual_time", 2, "", true},
    };
    if (other) {
        bench->Arg(2);
        goals.push_back({"large folder through the window, this build / LW_AGAINST_PROGRAM (wall)",
                         "BM_WindowStart/1/manual_time", "BM_WindowStart/2/manual_time", 1, "", true});
    }
    return runRatioBenchmarks(argc, argv, goals);
}
