#include "memo/ui/RoomInfoPart.h"

#include "ui_UnitMain.h"

#include "core/BusyGuard.h"
#include "core/ErrorGuard.h"
#include "core/Program.h"
#include "memo/RoomInfo.h"
#include "memo/ui/UnitMemo.h"
#include "platform/gui/MainFrame.h"
#include "service/ui/MainPageRows.h"
#include "service/ui/RoomListsPart.h"

#include <QScopeGuard>

RoomInfoPart::RoomInfoPart(MainFrame &frame, Ui_TFormMain &ui, Program &program, RoomListsPart &rooms,
                           SelectedReservation selectedReservation)
    : ui(ui), m_program(program), m_rooms(rooms), m_selectedReservation(std::move(selectedReservation))
{
    QObject::connect(ui.BitBtn3, &QPushButton::clicked, &frame.mainWindow(),
                     guarded(this, &RoomInfoPart::BitBtn3Click));
}

void RoomInfoPart::BitBtn3Click()
{
    // A click that arrives while a long action lets events run opens nothing.
    if (BusyGuard::active())
        return;
    const MainPage page = shownPage(ui);
    ListSet &saved = m_program.lists();
    const PageLists lists{m_rooms.sources().DispList, &saved.BMList, &saved.Events, &saved.Sche};
    const std::optional<InfoRoom> room =
        roomForInfo(page, selectedPageRow(page, m_rooms, ui, saved.Sche, m_selectedReservation), lists);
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
