#pragma once

#include "platform/Launcher.h"

#include <QDeadlineTimer>
#include <QList>
#include <QTimer>

class WindowDriver;

// Starts programs as children of this one, in a session of their own, so that their end and exit
// code can be told. Each is watched for its first seconds (checked while events run): the first page
// window of a program started maximised is maximised, as the program is not told how to show itself,
// and a program that ends with a non-zero code while no window of it is on the screen is reported.
// Children that end later are only reaped. A child still running when this program ends runs on.
class ProcessLauncher : public Launcher
{
public:
    static constexpr int kWatchMs = 15000;

    // windows: where the launched programs' windows are looked for; null or unavailable: nowhere.
    explicit ProcessLauncher(WindowDriver *windows = nullptr, int watchMs = kWatchMs);
    bool start(const QString &program, const QStringList &arguments, bool maximized, QString *error,
               const LaunchFailed &failed) override;

    // A started program is still running or not yet reaped.
    bool hasChildren() const { return !m_children.isEmpty(); }

private:
    struct Child
    {
        qint64 pid;
        QString program;
        QDeadlineTimer watch;
        bool maximize;
        LaunchFailed failed;
    };
    void check();

    WindowDriver *m_windows;
    int m_watchMs;
    QList<Child> m_children;
    QTimer m_timer;
};
