#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// Handle of a top-level window (an X11 window id on this platform).
using WindowId = quint64;

// One top-level window as a walk sees it.
struct WindowInfo
{
    WindowId id = 0;
    QString title;   // empty when the window has no title
    QString program; // the executable of its process, symlinks resolved; empty when unknown
    qint64 pid = 0;  // 0 when unknown
    // WM_CLASS: the instance and class names the program gave the window; empty when unset.
    QString wmInstance;
    QString wmClass;
    // Transient for another window (WM_TRANSIENT_FOR), or typed a dialog or utility window: a
    // program's dialog, never the window of a page.
    bool dialog = false;
};

// A window that may show a page: titled and not a dialog. The automation drives, maximises and
// counts only these, so a browser's dialog ("Close ...") is never taken for the browser.
inline bool isPageWindow(const WindowInfo &window)
{
    return !window.title.isEmpty() && !window.dialog;
}

// The keys the automation types into the window in front.
enum class InputKey
{
    Control,
    V,
    Enter,
};

// Finds, places and drives the top-level windows of other programs and types into them.
// An unavailable driver (no X11 display) does nothing: callers check available() and log.
class WindowDriver
{
public:
    virtual ~WindowDriver() = default;

    virtual bool available() const = 0;
    // Why the driver is unavailable, for the log.
    virtual QString unavailableReason() const = 0;

    // Every top-level window, topmost first.
    virtual QList<WindowInfo> topLevelWindows() = 0;

    // Asks the window to close; the program may refuse or ask its user.
    virtual bool closeWindow(WindowId window) = 0;
    // Shows the window maximised (also from minimised or hidden).
    virtual bool maximize(WindowId window) = 0;
    // Shows the window in normal state, neither maximised nor minimised.
    virtual bool restore(WindowId window) = 0;
    // Places the outer frame at the given screen rectangle.
    virtual bool moveResize(WindowId window, const QRect &outer) = 0;
    virtual bool raise(WindowId window) = 0;
    // Makes the window the active (foreground) window.
    virtual bool activate(WindowId window) = 0;
    // The desktop area not covered by panels, in screen coordinates.
    virtual QRect workArea() = 0;

    // Mouse and keyboard input as if from the user, at root (screen) coordinates.
    virtual bool moveMouse(int x, int y) = 0;
    virtual bool mouseButton(bool press) = 0; // the left button
    virtual bool key(InputKey key, bool press) = 0;
};

// The executable a configured program path starts: a bare name is looked up in PATH and symlinks are
// resolved, so a launcher link matches the browser's own executable. A path that cannot be resolved
// is returned cleaned but otherwise unchanged; an empty path stays empty.
QString resolveProgramPath(const QString &path);

// The windows of a configured program. Browsers are often started through a wrapper script
// (/usr/bin/chromium execs /usr/lib/chromium/chromium), so the window's executable is not the
// configured file; such browsers name their windows' WM_CLASS after the launcher instead. A window
// belongs to the program when its executable is the program's (bare names looked up in PATH, links
// resolved) or when its WM_CLASS instance or class name equals the file name of the program or of
// the file its links lead to, letter case ignored.
class ProgramMatch
{
public:
    explicit ProgramMatch(const QString &program);

    const QString &configured() const { return m_configured; }
    bool matches(const WindowInfo &window) const;

private:
    QString m_configured;
    QString m_executable;
    QStringList m_names;
};

// The executable of a local process, symlinks resolved; empty when it cannot be read. A program
// replaced on disk while it runs (a browser update) still reports the path it was started from.
QString processProgramPath(qint64 pid);
