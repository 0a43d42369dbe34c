#pragma once

#include "browser/WindowSearch.h"
#include "core/Records.h"
#include "platform/Launcher.h"

#include <QRect>
#include <QString>

class Waiter;
class WindowDriver;

// What the starters read: the browser entries, the purpose titles and settings the main window
// holds, and the platform services. The main window fills it at each call, so settings changed in
// the meantime take effect.
struct BrowserContext
{
    const CmdList *cmdList = nullptr;
    QString webRoot;         // scheme and host, no trailing "/"
    QString getChrome;       // [CmdLst] GetChrome: the collection browser's entry title
    QString mouseChrome;     // [CmdLst] MouseChrome
    QString preVlo;          // [Loop] PreVlo: the pre-launch page, used as stored
    bool getRestart = false; // [Loop] GetRestart
    bool liteGet = false;    // [Lite] Get
    Launcher *launcher = nullptr;
    WindowDriver *windows = nullptr;
    Waiter *waiter = nullptr;
    LogSink log;
};

// Page addresses.
QString livePageAddress(const QString &webRoot, const QString &urlKey);
QString liteLivePageAddress(const QString &webRoot, const QString &urlKey);
QString fanClubPageAddress(const QString &webRoot, const QString &roomId);
QString profilePageAddress(const QString &webRoot, const QString &roomId);

// The browser launch rule: the entry's program (parameter 1) with its options (parameter 2) and the
// address, maximised, nobody waits. Every part of the program that opens a page uses it. A browser
// that ends at once without a window is logged, then failed (may be empty) is called.
bool launchBrowserEntry(Launcher &launcher, const CmdList &cmdList, const QString &title, const QString &address,
                        const LogSink &log, const LaunchFailed &failed = {});

void LiveStart(const BrowserContext &ctx, const QString &urlKey, const QString &title);
void FanClubStart(const BrowserContext &ctx, const QString &roomId, const QString &title);
// query is handed over by the collection callers and not used in the address. failed: as for
// launchBrowserEntry.
void LiveTab(const BrowserContext &ctx, const QString &urlKey, const QString &query, const LaunchFailed &failed = {});
void LiveGetStart(const BrowserContext &ctx);
void LivePreStart(const BrowserContext &ctx, const QString &title);

// Returns the window it brought forward, 0 when none was found.
WindowId MouseWindow(const BrowserContext &ctx);
// Also the action of the main window's hidden button "T".
void SmallWindow(const BrowserContext &ctx);
void SetForegroundWindowEx(WindowDriver &driver, WindowId window);

// Where SmallWindow puts the window: the lower-left three quarters of the work area given as left,
// top, right, bottom (right and bottom exclusive).
QRect smallWindowRect(int left, int top, int right, int bottom);
