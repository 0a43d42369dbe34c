#include "platform/real/ProcessLauncher.h"

#include "platform/WindowDriver.h"

#include <QCoreApplication>
#include <QProcess>

namespace {
constexpr int kMaximizeWatchMs = 15000;
constexpr int kMaximizePollMs = 200;
} // namespace

ProcessLauncher::ProcessLauncher(WindowDriver *windows) : m_windows(windows)
{
    m_timer.setInterval(kMaximizePollMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { checkPending(); });
}

bool ProcessLauncher::start(const QString &program, const QStringList &arguments, bool maximized, QString *error)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid)) {
        if (error)
            *error = process.errorString();
        return false;
    }
    if (maximized && pid > 0 && m_windows && m_windows->available() && QCoreApplication::instance()) {
        m_pending.append({pid, QDeadlineTimer(kMaximizeWatchMs)});
        if (!m_timer.isActive())
            m_timer.start();
    }
    return true;
}

void ProcessLauncher::checkPending()
{
    const QList<WindowInfo> windows = m_windows->topLevelWindows();
    for (qsizetype i = m_pending.size() - 1; i >= 0; --i) {
        const Pending &p = m_pending.at(i);
        bool done = p.deadline.hasExpired();
        for (const WindowInfo &w : windows) {
            if (w.pid == p.pid && !w.title.isEmpty()) {
                m_windows->maximize(w.id);
                done = true;
                break;
            }
        }
        if (done)
            m_pending.removeAt(i);
    }
    if (m_pending.isEmpty())
        m_timer.stop();
}
