#include "service/ui/RoomPagesPart.h"

#include "ui_UnitMain.h"

#include "browser/BrowserStarter.h"
#include "core/ErrorGuard.h"
#include "core/Program.h"
#include "platform/Platform.h"
#include "platform/gui/MainFrame.h"
#include "service/ui/MainPageRows.h"
#include "service/ui/RoomListsPart.h"

RoomPagesPart::RoomPagesPart(MainFrame &frame, Ui_TFormMain &ui, Program &program, RoomListsPart &rooms,
                             SelectedReservation selectedReservation)
    : ui(ui), m_program(program), m_rooms(rooms), m_selectedReservation(std::move(selectedReservation))
{
    QWidget *const w = &frame.mainWindow();
    QObject::connect(ui.ButtonProfile, &QPushButton::clicked, w, guarded(this, &RoomPagesPart::ButtonProfileClick));
    QObject::connect(ui.ButtonLive, &QPushButton::clicked, w, guarded(this, &RoomPagesPart::ButtonLiveClick));
    QObject::connect(ui.ButtonFanclub, &QPushButton::clicked, w, guarded(this, &RoomPagesPart::ButtonFanclubClick));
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
    const ListSet &lists = m_program.lists();
    const PageLists sources{m_rooms.sources().DispList, &lists.BMList, &lists.Events, &lists.Sche};
    const std::optional<PageTarget> target =
        roomPageTarget(button, page, selectedPageRow(page, m_rooms, ui, lists.Sche, m_selectedReservation), sources,
                       m_program.host(), m_program.exe().webRoot);
    Launcher *launcher = appPlatform().launcher;
    if (!target || !launcher)
        return;
    launchBrowserEntry(*launcher, lists.CmdList, target->entryTitle, target->address,
                       [this](const QString &line) { m_program.OutLogFile(line); });
}
