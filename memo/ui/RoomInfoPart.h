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
    MainPage currentPage() const;
    // The selected row of the page's list view, -1 without one.
    qsizetype selectedRow(MainPage page) const;

    TFormMain &m_main;
    Ui_TFormMain &ui;
};
