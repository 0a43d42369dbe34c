#pragma once

#include "service/RoomPages.h"
#include "service/ui/MainPageRows.h"

class MainFrame;
class Program;
class RoomListsPart;
class Ui_TFormMain;

// The three page buttons of the main window: the selected room's profile, live and fan-club pages,
// opened in the browsers chosen for them. The room comes from the page of PC_Main that shows.
class RoomPagesPart
{
public:
    RoomPagesPart(MainFrame &frame, Ui_TFormMain &ui, Program &program, RoomListsPart &rooms,
                  SelectedReservation selectedReservation);
    RoomPagesPart(const RoomPagesPart &) = delete;
    RoomPagesPart &operator=(const RoomPagesPart &) = delete;

    void ButtonProfileClick();
    void ButtonLiveClick();
    void ButtonFanclubClick();

private:
    void open(PageButton button);

    Ui_TFormMain &ui;
    Program &m_program;
    RoomListsPart &m_rooms;
    SelectedReservation m_selectedReservation;
};
