#include "platform/Launcher.h"

#include "platform/WindowDriver.h"

#include <QCoreApplication>
#include <QProcess>

namespace {
constexpr int kMaximizeWatchMs = 15000;
constexpr int kMaximizePollMs = 200;
} // namespace

QStringList launchArguments(const QString &options, const QString &address)
{
    QStringList args = QProcess::splitCommand(options);
    args.append(address);
    return args;
}

bool launchProgram(Launcher &launcher, const QString &program, const QString &options, const QString &address,
                   bool maximized, const std::function<void(const QString &)> &log)
{
    if (program.isEmpty()) {
        if (log)
            log(QStringLiteral("起動なし: プログラムが設定されていません (%1)").arg(address));
        return false;
    }
    QString error;
    if (launcher.start(program, launchArguments(options, address), maximized, &error))
        return true;
    if (log)
        log(QStringLiteral("起動失敗: %1 (%2)").arg(program, error));
    return false;
}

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
