#include "platform/real/ProcessLauncher.h"

#include "platform/WindowDriver.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {
constexpr int kWatchPollMs = 200;
// Children past their watch are only reaped; an exit then needs no quick answer.
constexpr int kReapPollMs = 2000;

// The exit code as a shell reports it: 128 + the signal for a killed process.
int exitCodeOf(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

// Starts the program without a shell in a new session with the default signal handling, its input
// from /dev/null; returns the pid, or 0 with errno's text in error.
qint64 spawn(const QString &program, const QStringList &arguments, QString *error)
{
    QList<QByteArray> args{QFile::encodeName(program)};
    for (const QString &a : arguments)
        args.append(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&files);
    posix_spawnattr_init(&attr);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &files, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(rc));
        return 0;
    }
    return pid;
}
} // namespace

ProcessLauncher::ProcessLauncher(WindowDriver *windows, int watchMs) : m_windows(windows), m_watchMs(watchMs)
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] { check(); });
}

bool ProcessLauncher::start(const QString &program, const QStringList &arguments, bool maximized, QString *error,
                            const LaunchFailed &failed)
{
    const qint64 pid = spawn(program, arguments, error);
    if (pid <= 0)
        return false;
    const bool canMaximize = maximized && m_windows && m_windows->available();
    m_children.append({pid, program, QDeadlineTimer(m_watchMs), canMaximize, failed});
    if (QCoreApplication::instance()) {
        m_timer.start(kWatchPollMs);
    }
    return true;
}

void ProcessLauncher::check()
{
    const bool canSee = m_windows && m_windows->available();
    QList<WindowInfo> windows;
    bool listed = false;
    const auto onScreen = [&]() -> const QList<WindowInfo> & {
        if (!listed && canSee)
            windows = m_windows->topLevelWindows();
        listed = true;
        return windows;
    };

    // Reports run after the list is settled: one may run an event loop (a message box) that checks
    // again meanwhile.
    QList<std::pair<LaunchFailed, int>> reports;
    bool watching = false;
    for (qsizetype i = m_children.size() - 1; i >= 0; --i) {
        Child &c = m_children[i];
        const bool watched = !c.watch.hasExpired();
        int status = 0;
        const pid_t done = ::waitpid(pid_t(c.pid), &status, WNOHANG);
        if (done == pid_t(c.pid) || (done < 0 && errno == ECHILD)) {
            const int code = done == pid_t(c.pid) ? exitCodeOf(status) : 0;
            if (watched && code != 0 && c.failed) {
                const ProgramMatch program(c.program);
                bool shown = false;
                for (const WindowInfo &w : onScreen())
                    shown = shown || (isPageWindow(w) && program.matches(w));
                if (!shown)
                    reports.append({c.failed, code});
            }
            m_children.removeAt(i);
            continue;
        }
        if (!watched)
            continue;
        watching = true;
        if (!c.maximize)
            continue;
        for (const WindowInfo &w : onScreen()) {
            // The page window, not a dialog the program shows before or above it.
            if (w.pid == c.pid && isPageWindow(w)) {
                m_windows->maximize(w.id);
                c.maximize = false;
                break;
            }
        }
    }
    if (m_children.isEmpty())
        m_timer.stop();
    else
        m_timer.setInterval(watching ? kWatchPollMs : kReapPollMs);

    for (const auto &[failed, code] : reports) {
        // Called from the event loop: an error must not leave through it.
        try {
            failed(code);
        } catch (...) {
            qWarning("ProcessLauncher: the report of an ended program failed");
        }
    }
}
