#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Told that a started program ended, while the launcher still watched it (its first seconds), with a
// non-zero exit code (128 + the signal when it was killed) and no window of the program on the
// screen: it never showed a page. A browser that hands its address to a running one ends with code
// 0 and is not reported.
using LaunchFailed = std::function<void(int exitCode)>;

// Starts other programs (web browsers, the stream player) without waiting for them.
class Launcher
{
public:
    virtual ~Launcher() = default;
    // Starts program with exactly these arguments, never through a shell; it keeps running when this
    // program ends. maximized asks for its first page window to show maximised where the window
    // manager allows. failed (may be empty) is called later, from the event loop, at most once. On
    // failure to start returns false and sets error.
    virtual bool start(const QString &program, const QStringList &arguments, bool maximized, QString *error,
                       const LaunchFailed &failed) = 0;
};

// The argument vector of a launch: the options split into words (double quotes group words and are
// removed), then the address as one argument whatever it contains.
QStringList launchArguments(const QString &options, const QString &address);

// The log line of a started program that ended without a window.
QString exitedWithoutWindowLine(const QString &program, int exitCode);

// Starts program with options and address; an empty program starts nothing. Either case that starts
// nothing is logged, since nothing else would tell the user; so is a program that ends at once
// without a window, after which failed (may be empty) is called. Returns whether a process was
// started.
bool launchProgram(Launcher &launcher, const QString &program, const QString &options, const QString &address,
                   bool maximized, const std::function<void(const QString &)> &log, const LaunchFailed &failed = {});
