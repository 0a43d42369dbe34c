#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Starts other programs (web browsers, the stream player) without waiting for them.
class Launcher
{
public:
    virtual ~Launcher() = default;
    // Starts program detached with exactly these arguments, never through a shell. maximized asks
    // for its first window to show maximised where the window manager allows. On failure returns
    // false and sets error.
    virtual bool start(const QString &program, const QStringList &arguments, bool maximized, QString *error) = 0;
};

// The argument vector of a launch: the options split into words (double quotes group words and are
// removed), then the address as one argument whatever it contains.
QStringList launchArguments(const QString &options, const QString &address);

// Starts program with options and address; an empty program starts nothing. Either case that starts
// nothing is logged, since nothing else would tell the user. Returns whether a process was started.
bool launchProgram(Launcher &launcher, const QString &program, const QString &options, const QString &address,
                   bool maximized, const std::function<void(const QString &)> &log);
