#include "memo/ui/RoomInfoPart.h"

#include "ui_UnitMain.h"

#include "app/UnitMain.h"
#include "core/BusyGuard.h"
#include "core/ErrorGuard.h"
#include "memo/RoomInfo.h"
#include "memo/ui/UnitMemo.h"
#include "service/ui/MainPageRows.h"
#include "service/ui/RoomListsPart.h"

#include <QScopeGuard>

RoomInfoPart::RoomInfoPart(TFormMain &main, Ui_TFormMain &ui) : m_main(main), ui(ui)
{
    QObject::connect(ui.BitBtn3, &QPushButton::clicked, &main, guarded(&main, &TFormMain::BitBtn3Click));
}

void RoomInfoPart::BitBtn3Click()
{
    // A click that arrives while a long action lets events run opens nothing.
    if (BusyGuard::active())
        return;
    const MainPage page = shownPage(ui);
    const PageLists lists{m_main.roomLists().sources().DispList, &m_main.lists().BMList, &m_main.lists().Events,
                          &m_main.lists().Sche};
    const std::optional<InfoRoom> room = roomForInfo(page, selectedPageRow(page, m_main, ui), lists);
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
