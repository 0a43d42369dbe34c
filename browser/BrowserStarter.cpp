#include "browser/BrowserStarter.h"

#include "browser/BrowserEntries.h"
#include "platform/Launcher.h"
#include "platform/Waiter.h"
#include "platform/WebAddress.h"
#include "platform/WindowDriver.h"

namespace {
constexpr int kRestartPauseMs = 5000;

void launchOrLog(const BrowserContext &ctx, const QString &title, const QString &address,
                 const LaunchFailed &failed = {})
{
    if (!ctx.launcher || !ctx.cmdList)
        return;
    launchBrowserEntry(*ctx.launcher, *ctx.cmdList, title, address, ctx.log, failed);
}

void log(const BrowserContext &ctx, const QString &line)
{
    if (ctx.log)
        ctx.log(line);
}

// Whether window steps can run; logs why not.
bool windowsReady(const BrowserContext &ctx)
{
    if (!ctx.windows)
        return false;
    if (ctx.windows->available())
        return true;
    log(ctx, windowsUnavailableLine(*ctx.windows));
    return false;
}

// The first window whose title matches the entry's keyword; 0 when none.
WindowId findByKeyword(const BrowserContext &ctx, const QString &title)
{
    gg_hWnd = 0;
    gg_usPath = GetCmdLstStr(*ctx.cmdList, title, 3);
    EnumWindows(*ctx.windows, EnumWindowsProcFind, 0);
    return gg_hWnd;
}

// Whether a titled window of the program exists (false, logged, when windows cannot be reached).
bool programRuns(const BrowserContext &ctx, const QString &program)
{
    gg_usPath = program;
    gg_bFind = false;
    if (!windowsReady(ctx))
        return false;
    EnumWindows(*ctx.windows, EnumWindowsProcCheck, 0);
    return gg_bFind;
}
} // namespace

// The room key is percent-encoded as a query value is, so a key holding "/", "?" or "#" stays one
// segment of the page's path.
QString livePageAddress(const QString &webRoot, const QString &urlKey)
{
    return webRoot + QLatin1Char('/') + queryValue(urlKey);
}

QString liteLivePageAddress(const QString &webRoot, const QString &urlKey)
{
    return webRoot + QLatin1String("/lite/") + queryValue(urlKey);
}

QString fanClubPageAddress(const QString &webRoot, const QString &roomId)
{
    return webRoot + QLatin1String("/room/fan_club?room_id=") + queryValue(roomId);
}

QString profilePageAddress(const QString &webRoot, const QString &roomId)
{
    return webRoot + QLatin1String("/room/profile?room_id=") + queryValue(roomId);
}

bool launchBrowserEntry(Launcher &launcher, const CmdList &cmdList, const QString &title, const QString &address,
                        const LogSink &log, const LaunchFailed &failed)
{
    return launchProgram(launcher, GetCmdLstStr(cmdList, title, 1), GetCmdLstStr(cmdList, title, 2), address, true, log,
                         failed);
}

void LiveStart(const BrowserContext &ctx, const QString &urlKey, const QString &title)
{
    launchOrLog(ctx, title, livePageAddress(ctx.webRoot, urlKey));
}

void FanClubStart(const BrowserContext &ctx, const QString &roomId, const QString &title)
{
    launchOrLog(ctx, title, fanClubPageAddress(ctx.webRoot, roomId));
}

void LiveTab(const BrowserContext &ctx, const QString &urlKey, const QString &, const LaunchFailed &failed)
{
    launchOrLog(ctx, ctx.getChrome,
                ctx.liteGet ? liteLivePageAddress(ctx.webRoot, urlKey) : livePageAddress(ctx.webRoot, urlKey), failed);
}

void LiveGetStart(const BrowserContext &ctx)
{
    if (!ctx.cmdList)
        return;
    const QString program = GetCmdLstStr(*ctx.cmdList, ctx.getChrome, 1);
    if (ctx.getRestart) {
        if (ctx.windows)
            closeProgramWindows(*ctx.windows, program, ctx.log);
        if (ctx.waiter)
            ctx.waiter->wait(kRestartPauseMs);
    } else if (programRuns(ctx, program)) {
        return;
    }
    launchOrLog(ctx, ctx.getChrome, ctx.preVlo);
}

void LivePreStart(const BrowserContext &ctx, const QString &title)
{
    if (!ctx.cmdList)
        return;
    if (programRuns(ctx, GetCmdLstStr(*ctx.cmdList, title, 1)))
        return;
    launchOrLog(ctx, title, ctx.preVlo);
}

WindowId MouseWindow(const BrowserContext &ctx)
{
    if (!ctx.cmdList || !windowsReady(ctx))
        return 0;
    const WindowId window = findByKeyword(ctx, ctx.mouseChrome);
    if (!window)
        return 0;
    log(ctx, QStringLiteral("Window Mouse Top %1").arg(window));
    ctx.windows->maximize(window);
    ctx.windows->raise(window);
    SetForegroundWindowEx(*ctx.windows, window);
    return window;
}

void SmallWindow(const BrowserContext &ctx)
{
    if (!ctx.cmdList || !windowsReady(ctx))
        return;
    const WindowId window = findByKeyword(ctx, ctx.getChrome);
    if (!window)
        return;
    const QRect area = ctx.windows->workArea();
    const QRect r = smallWindowRect(area.x(), area.y(), area.x() + area.width(), area.y() + area.height());
    log(ctx,
        QStringLiteral("Window Small %1,%2,%3,%4,%5").arg(window).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
    ctx.windows->restore(window);
    ctx.windows->moveResize(window, r);
    ctx.windows->raise(window);
    SetForegroundWindowEx(*ctx.windows, window);
}

void SetForegroundWindowEx(WindowDriver &driver, WindowId window)
{
    // X11 has no per-thread input to attach: the window manager is asked to activate the window.
    driver.activate(window);
}

QRect smallWindowRect(int left, int top, int right, int bottom)
{
    const int x = left;
    const int y = top + (bottom - top) / 4;
    const int w = (right - left) * 3 / 4;
    const int h = (bottom - top) * 3 / 4;
    return QRect(x, y, w, h);
}
