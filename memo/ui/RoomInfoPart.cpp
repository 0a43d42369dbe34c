#include "memo/ui/RoomInfoPart.h"

#include "ui_UnitMain.h"

#include "automation/ScheduleModel.h"
#include "core/BusyGuard.h"
#include "core/ErrorGuard.h"
#include "core/ui/UnitMain.h"
#include "memo/RoomInfo.h"
#include "memo/ui/UnitMemo.h"
#include "service/ui/RoomListsPart.h"

#include <QScopeGuard>

namespace {
int selectedViewRow(const QAbstractItemView *view)
{
    const QItemSelectionModel *selection = view->selectionModel();
    if (!selection)
        return -1;
    const QModelIndexList rows = selection->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}
} // namespace

RoomInfoPart::RoomInfoPart(TFormMain &main, Ui_TFormMain &ui) : m_main(main), ui(ui)
{
    QObject::connect(ui.BitBtn3, &QPushButton::clicked, &main, guarded(&main, &TFormMain::BitBtn3Click));
}

MainPage RoomInfoPart::currentPage() const
{
    const QWidget *page = ui.PC_Main->currentWidget();
    if (page == ui.TabSheetList)
        return MainPage::RoomList;
    if (page == ui.TabSheet_BM)
        return MainPage::Bookmarks;
    if (page == ui.TabSheetSche)
        return MainPage::Reservations;
    if (page == ui.TabSheetEvent)
        return MainPage::EventViews;
    return MainPage::Other;
}

qsizetype RoomInfoPart::selectedRow(MainPage page) const
{
    switch (page) {
    case MainPage::RoomList:
        return selectedViewRow(ui.ListView1);
    case MainPage::Bookmarks:
        return selectedViewRow(ui.ListViewBk);
    case MainPage::Reservations: {
        // The view follows rows by id; the list's own index is what the reservation is found by.
        const auto *model = qobject_cast<const ScheduleModel *>(ui.ListViewSche->model());
        const int row = selectedViewRow(ui.ListViewSche);
        if (!model || row < 0)
            return -1;
        return m_main.lists().Sche.indexOf(model->idAt(row));
    }
    case MainPage::EventViews:
    case MainPage::Other:
        break;
    }
    return -1;
}

void RoomInfoPart::BitBtn3Click()
{
    // A click that arrives while a long action lets events run opens nothing.
    if (BusyGuard::active())
        return;
    const MainPage page = currentPage();
    const PageLists lists{m_main.roomLists().sources().DispList, &m_main.lists().BMList, &m_main.lists().Events,
                          &m_main.lists().Sche};
    const std::optional<InfoRoom> room = roomForInfo(page, selectedRow(page), lists);
    if (!room)
        return;
    // The memo file is let go on every way out, a failed loading included.
    const auto release = qScopeGuard([] { FormMemo->FreeSQlite3(); });
    {
        const BusyGuard busy;
        FormMemo->loadRoom(room->roomId, room->roomName);
    }
    FormMemo->ShowModal();
}
