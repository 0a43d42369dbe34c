#include "service/ui/MainPageRows.h"

#include "ui_UnitMain.h"

#include "app/UnitMain.h"
#include "automation/ui/ScheduleEditorPart.h"
#include "platform/gui/FormSupport.h"
#include "service/ui/RoomListsPart.h"

MainPage shownPage(const Ui_TFormMain &ui)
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

qsizetype selectedPageRow(MainPage page, TFormMain &main, const Ui_TFormMain &ui)
{
    switch (page) {
    case MainPage::RoomList:
        return main.roomLists().selectedRoomRow();
    case MainPage::Bookmarks:
        return main.roomLists().selectedBookmarkRow();
    case MainPage::EventViews:
        return selectedViewRow(ui.ListViewEvent);
    case MainPage::Reservations: {
        // The view's rows follow reservation ids; the list's order is by due time.
        const std::optional<ReservationList::Id> id = main.scheduleEditor().selectedReservation();
        return id ? main.lists().Sche.indexOf(*id) : -1;
    }
    case MainPage::Other:
        break;
    }
    return -1;
}
