#pragma once

#include "platform/Launcher.h"

#include <QList>

// Records every start instead of starting anything. Set failWith to make starts fail.
class FakeLauncher : public Launcher
{
public:
    struct Start
    {
        QString program;
        QStringList arguments;
        bool maximized = false;
    };

    bool start(const QString &program, const QStringList &arguments, bool maximized, QString *error) override
    {
        starts.append({program, arguments, maximized});
        if (failWith.isEmpty())
            return true;
        if (error)
            *error = failWith;
        return false;
    }

    QList<Start> starts;
    QString failWith;
};
