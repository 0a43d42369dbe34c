#include "service/ui/RoomPagesPart.h"

#include "ui_UnitMain.h"

#include "automation/BrowserStarter.h"
#include "automation/ScheduleModel.h"
#include "core/ErrorGuard.h"
#include "core/ui/UnitMain.h"
#include "platform/Platform.h"
#include "platform/gui/FormSupport.h"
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

MainPage RoomPagesPart::shownPage() const
{
    const QWidget *page = ui.PC_Main->currentWidget();
    if (page == ui.TabSheetList)
        return MainPage::RoomList;
    if (page == ui.TabSheet_BM)
        return MainPage::Bookmarks;
    if (page == ui.TabSheetEvent)
        return MainPage::EventViews;
    if (page == ui.TabSheetSche)
        return MainPage::Reservations;
    return MainPage::Other;
}

qsizetype RoomPagesPart::selectedRow(MainPage page) const
{
    switch (page) {
    case MainPage::RoomList:
        return m_rooms.selectedRoomRow();
    case MainPage::Bookmarks:
        return m_rooms.selectedBookmarkRow();
    case MainPage::EventViews:
        return selectedViewRow(ui.ListViewEvent);
    case MainPage::Reservations: {
        // The view's rows follow reservation ids; the list's order is by due time.
        const int row = selectedViewRow(ui.ListViewSche);
        const auto *model = qobject_cast<const ScheduleModel *>(ui.ListViewSche->model());
        if (row < 0 || !model)
            return -1;
        return m_main.lists().Sche.indexOf(model->idAt(row));
    }
    case MainPage::Other:
        break;
    }
    return -1;
}

void RoomPagesPart::open(PageButton button)
{
    const MainPage page = shownPage();
    const ListSet &lists = m_main.lists();
    const PageLists sources{m_rooms.sources().DispList, &lists.BMList, &lists.Events, &lists.Sche};
    const std::optional<PageTarget> target =
        roomPageTarget(button, page, selectedRow(page), sources, m_main.host(), m_main.exe().webRoot);
    Launcher *launcher = appPlatform().launcher;
    if (!target || !launcher)
        return;
    launchBrowserEntry(*launcher, lists.CmdList, target->entryTitle, target->address,
                       [this](const QString &line) { m_main.OutLogFile(line); });
}
