#pragma once

#include "service/RoomPages.h"

class TFormMain;
class Ui_TFormMain;

// The main window's "○": opens the room information window for the room selected on the active page.
class RoomInfoPart
{
public:
    RoomInfoPart(TFormMain &main, Ui_TFormMain &ui);
    RoomInfoPart(const RoomInfoPart &) = delete;
    RoomInfoPart &operator=(const RoomInfoPart &) = delete;

    void BitBtn3Click();

private:
    TFormMain &m_main;
    Ui_TFormMain &ui;
};
