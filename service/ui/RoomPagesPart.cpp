#include "service/ui/RoomPagesPart.h"

#include "ui_UnitMain.h"

#include "app/UnitMain.h"
#include "browser/BrowserStarter.h"
#include "core/ErrorGuard.h"
#include "platform/Platform.h"
#include "service/ui/MainPageRows.h"
#include "service/ui/RoomListsPart.h"

RoomPagesPart::RoomPagesPart(TFormMain &main, Ui_TFormMain &ui, RoomListsPart &rooms)
    : m_main(main), ui(ui), m_rooms(rooms)
{
    TFormMain *w = &m_main;
    QObject::connect(ui.ButtonProfile, &QPushButton::clicked, w, guarded(w, &TFormMain::ButtonProfileClick));
    QObject::connect(ui.ButtonLive, &QPushButton::clicked, w, guarded(w, &TFormMain::ButtonLiveClick));
    QObject::connect(ui.ButtonFanclub, &QPushButton::clicked, w, guarded(w, &TFormMain::ButtonFanclubClick));
}

void RoomPagesPart::ButtonProfileClick()
{
    open(PageButton::Profile);
}

void RoomPagesPart::ButtonLiveClick()
{
    open(PageButton::Live);
}

void RoomPagesPart::ButtonFanclubClick()
{
    open(PageButton::Fanclub);
}

void RoomPagesPart::open(PageButton button)
{
    const MainPage page = shownPage(ui);
    const ListSet &lists = m_main.lists();
    const PageLists sources{m_rooms.sources().DispList, &lists.BMList, &lists.Events, &lists.Sche};
    const std::optional<PageTarget> target =
        roomPageTarget(button, page, selectedPageRow(page, m_main, ui), sources, m_main.host(), m_main.exe().webRoot);
    Launcher *launcher = appPlatform().launcher;
    if (!target || !launcher)
        return;
    launchBrowserEntry(*launcher, lists.CmdList, target->entryTitle, target->address,
                       [this](const QString &line) { m_main.OutLogFile(line); });
}
