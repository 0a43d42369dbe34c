#pragma once

#include "service/RoomPages.h"

class RoomListsPart;
class TFormMain;
class Ui_TFormMain;

// The three page buttons of the main window: the selected room's profile, live and fan-club pages,
// opened in the browsers chosen for them. The room comes from the page of PC_Main that shows.
class RoomPagesPart
{
public:
    RoomPagesPart(TFormMain &main, Ui_TFormMain &ui, RoomListsPart &rooms);
    RoomPagesPart(const RoomPagesPart &) = delete;
    RoomPagesPart &operator=(const RoomPagesPart &) = delete;

    void ButtonProfileClick();
    void ButtonLiveClick();
    void ButtonFanclubClick();

private:
    void open(PageButton button);

    TFormMain &m_main;
    Ui_TFormMain &ui;
    RoomListsPart &m_rooms;
};
