#pragma once

#include "platform/Launcher.h"

#include <QList>

// Records every start instead of starting anything. Set failWith to make starts fail, exitAtOnce to
// have every started program end at once without a window; a test may also report such an end later
// through the start's failed.
class FakeLauncher : public Launcher
{
public:
    struct Start
    {
        QString program;
        QStringList arguments;
        bool maximized = false;
        LaunchFailed failed;
    };

    bool start(const QString &program, const QStringList &arguments, bool maximized, QString *error,
               const LaunchFailed &failed) override
    {
        starts.append({program, arguments, maximized, failed});
        if (!failWith.isEmpty()) {
            if (error)
                *error = failWith;
            return false;
        }
        if (exitAtOnce != 0 && failed)
            failed(exitAtOnce);
        return true;
    }

    QList<Start> starts;
    QString failWith;
    int exitAtOnce = 0; // the exit code reported for every start; 0: none reported
};
