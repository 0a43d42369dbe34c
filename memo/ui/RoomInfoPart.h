#pragma once

#include "service/RoomPages.h"
#include "service/ui/MainPageRows.h"

class MainFrame;
class Program;
class RoomListsPart;
class Ui_TFormMain;

// The main window's "○": opens the room information window for the room selected on the active page.
class RoomInfoPart
{
public:
    RoomInfoPart(MainFrame &frame, Ui_TFormMain &ui, Program &program, RoomListsPart &rooms,
                 SelectedReservation selectedReservation);
    RoomInfoPart(const RoomInfoPart &) = delete;
    RoomInfoPart &operator=(const RoomInfoPart &) = delete;

    void BitBtn3Click();

private:
    Ui_TFormMain &ui;
    Program &m_program;
    RoomListsPart &m_rooms;
    SelectedReservation m_selectedReservation;
};
