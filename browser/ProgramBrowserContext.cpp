#include "browser/ProgramBrowserContext.h"

#include "core/Program.h"
#include "platform/Platform.h"

BrowserContext browserContextOf(Program &program)
{
    Platform &platform = appPlatform();
    const HostSettings &host = program.host();
    BrowserContext ctx;
    ctx.cmdList = &program.lists().CmdList;
    ctx.webRoot = program.exe().webRoot;
    ctx.getChrome = host.getChrome;
    ctx.mouseChrome = host.mouseChrome;
    ctx.preVlo = host.preVlo;
    ctx.getRestart = host.getRestart;
    ctx.liteGet = host.liteGet;
    ctx.launcher = platform.launcher;
    ctx.windows = platform.windows;
    ctx.waiter = platform.waiter;
    ctx.log = [&program](const QString &message) { program.OutLogFile(message); };
    return ctx;
}
