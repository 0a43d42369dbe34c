#include "core/UnitMain.h"

#include "core/ErrorGuard.h"
#include "platform/Platform.h"
#include "ui_UnitMain.h"

BrowserContext TFormMain::browserContext()
{
    Platform &platform = appPlatform();
    BrowserContext ctx;
    ctx.cmdList = &CmdList;
    ctx.webRoot = Exe.webRoot;
    ctx.getChrome = Host.getChrome;
    ctx.mouseChrome = Host.mouseChrome;
    ctx.preVlo = Host.preVlo;
    ctx.getRestart = Host.getRestart;
    ctx.liteGet = Host.liteGet;
    ctx.launcher = platform.launcher;
    ctx.windows = platform.windows;
    ctx.waiter = platform.waiter;
    ctx.log = [this](const QString &message) { OutLogFile(message); };
    return ctx;
}

void TFormMain::Button1Click()
{
    SmallWindow(browserContext());
}

void TFormMain::connectBrowserHandlers()
{
    connect(ui->Button1, &QPushButton::clicked, this, guarded(this, &TFormMain::Button1Click));
}
