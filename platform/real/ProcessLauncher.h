#pragma once

#include "platform/Launcher.h"

#include <QDeadlineTimer>
#include <QList>
#include <QTimer>

class WindowDriver;

// Starts processes with QProcess. When given a usable window driver it maximises the first titled
// window of a started process that appears within a few seconds (checked while events run), as the
// started program is not told how to show itself.
class ProcessLauncher : public Launcher
{
public:
    explicit ProcessLauncher(WindowDriver *windows = nullptr);
    bool start(const QString &program, const QStringList &arguments, bool maximized, QString *error) override;

private:
    struct Pending
    {
        qint64 pid;
        QDeadlineTimer deadline;
    };
    void checkPending();

    WindowDriver *m_windows;
    QList<Pending> m_pending;
    QTimer m_timer;
};
