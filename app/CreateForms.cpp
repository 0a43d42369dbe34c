#include "app/UnitMain.h"

#include "automation/ui/UnitFanMsg.h"
#include "automation/ui/UnitScheAdd.h"
#include "automation/ui/UnitSchePat.h"
#include "automation/ui/UnitTab.h"
#include "automation/ui/UnitText.h"
#include "browser/ui/UnitList.h"
#include "browser/ui/UnitSetup.h"
#include "core/BusyGuard.h"
#include "core/Program.h"
#include "core/Tables.h"
#include "core/ui/UnitCmdTitle.h"
#include "core/ui/UnitLogview.h"
#include "core/ui/UnitMPos.h"
#include "core/ui/UnitPat.h"
#include "core/ui/UnitPatName.h"
#include "core/ui/UnitPatSort.h"
#include "memo/ui/UnitMemo.h"
#include "memo/ui/UnitUserName.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/SystemInfo.h"
#include "platform/Waiter.h"
#include "platform/gui/MessageDialogs.h"
#include "platform/gui/QtClipboard.h"
#include "platform/gui/TrayNotifier.h"
#include "platform/real/CurlHttpClient.h"
#include "platform/real/ProcessLauncher.h"
#include "platform/real/ScreenSaverKeepAwake.h"
#include "platform/real/X11WindowDriver.h"
#include "service/ServiceAccess.h"
#include "service/ui/UnitEvent.h"
#include "service/ui/UnitEvtSub.h"
#include "service/ui/UnitName.h"
#include "service/ui/UnitRun.h"
#include "service/ui/UnitSrc.h"

#include <memory>

namespace {
// The real services CreateForms has put in place of those a test did not set.
struct RealServices
{
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Waiter> waiter;
    std::unique_ptr<SystemInfo> system;
    std::unique_ptr<Dialogs> dialogs;
    std::unique_ptr<Notifier> notifier;
    std::unique_ptr<KeepAwake> keepAwake;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<WindowDriver> windows;
    std::unique_ptr<Launcher> launcher;
    std::unique_ptr<Clipboard> clipboard;
};
RealServices g_real;

// The program's state and its client of the service: built before the windows, freed after them.
std::unique_ptr<Program> g_program;
std::unique_ptr<ServiceAccess> g_service;

template <class Interface, class Real, class... Args>
void fillService(Interface *&slot, std::unique_ptr<Interface> &owner, Args &&...args)
{
    if (slot)
        return;
    owner = std::make_unique<Real>(std::forward<Args>(args)...);
    slot = owner.get();
}

template <class Interface> void dropService(Interface *&slot, std::unique_ptr<Interface> &owner)
{
    if (owner && slot == owner.get())
        slot = nullptr;
    owner.reset();
}
} // namespace

void CreateForms()
{
    Platform &platform = appPlatform();
    fillService<Clock, SystemClock>(platform.clock, g_real.clock);
    fillService<Waiter, EventLoopWaiter>(platform.waiter, g_real.waiter);
    fillService<SystemInfo, HostSystemInfo>(platform.system, g_real.system);
    fillService<Dialogs, MessageDialogs>(platform.dialogs, g_real.dialogs);
    fillService<Notifier, TrayNotifier>(platform.notifier, g_real.notifier);
    fillService<KeepAwake, ScreenSaverKeepAwake>(platform.keepAwake, g_real.keepAwake);
    fillService<HttpClient, CurlHttpClient>(platform.http, g_real.http);
    fillService<WindowDriver, X11WindowDriver>(platform.windows, g_real.windows, platform.waiter);
    fillService<Launcher, ProcessLauncher>(platform.launcher, g_real.launcher, platform.windows);
    fillService<Clipboard, QtClipboard>(platform.clipboard, g_real.clipboard);

    g_program = std::make_unique<Program>();
    g_service = std::make_unique<ServiceAccess>(*g_program);
    Program &program = *g_program;

    // The order is fixed: the main window's start-up runs before any other window exists. Each
    // constructor sets its global first.
    new TFormMain(program, *g_service);
    new TFormMemo(program, *g_service, FormMain);
    new TFormRun(FormMain);
    new TFormName(FormMain);
    new TFormTab(FormMain);
    new TFormSetup(FormMain);
    new TFormSrc(FormMain);
    new TFormPat(FormMain);
    new TFormPatName(FormMain);
    new TFormScheAdd(program.lists().PatList, FormMain);
    new TFormPatSort(FormMain);
    new TFormUserName(program, FormMain);
    new TFormText(FormMain);
    new TFormMPos(FormMain);
    new TFormFanMsg(FormMain);
    new TFormLogview(program, FormMain);
    new TFormSchePat(program.lists().PatList, FormMain);
    new TFormEvent(FormMain);
    new TFormEvtSub(FormMain);
    new TFormCmdTitle(FormMain);
    new TFormList(FormMain);
}

void DestroyForms()
{
    // The dialogs first, last created first; then the main window.
    delete FormList;
    delete FormCmdTitle;
    delete FormEvtSub;
    delete FormEvent;
    delete FormSchePat;
    delete FormLogview;
    delete FormFanMsg;
    delete FormMPos;
    delete FormText;
    delete FormUserName;
    delete FormPatSort;
    delete FormScheAdd;
    delete FormPatName;
    delete FormPat;
    delete FormSrc;
    delete FormSetup;
    delete FormTab;
    delete FormName;
    delete FormRun;
    delete FormMemo;
    delete FormMain;
    g_service.reset();
    g_program.reset();
    BusyGuard::reset();
    resetTables();

    Platform &platform = appPlatform();
    dropService(platform.clipboard, g_real.clipboard);
    dropService(platform.launcher, g_real.launcher);
    dropService(platform.windows, g_real.windows);
    dropService(platform.http, g_real.http);
    dropService(platform.keepAwake, g_real.keepAwake);
    dropService(platform.notifier, g_real.notifier);
    dropService(platform.dialogs, g_real.dialogs);
    dropService(platform.system, g_real.system);
    dropService(platform.waiter, g_real.waiter);
    dropService(platform.clock, g_real.clock);
}
