#include "service/ui/MainPageRows.h"

#include "ui_UnitMain.h"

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

qsizetype selectedPageRow(MainPage page, const RoomListsPart &rooms, const Ui_TFormMain &ui,
                          const ReservationList &sche, const SelectedReservation &reservation)
{
    switch (page) {
    case MainPage::RoomList:
        return rooms.selectedRoomRow();
    case MainPage::Bookmarks:
        return rooms.selectedBookmarkRow();
    case MainPage::EventViews:
        return selectedViewRow(ui.ListViewEvent);
    case MainPage::Reservations: {
        // The view's rows follow reservation ids; the list's order is by due time.
        const std::optional<ReservationList::Id> id = reservation();
        return id ? sche.indexOf(*id) : -1;
    }
    case MainPage::Other:
        break;
    }
    return -1;
}
