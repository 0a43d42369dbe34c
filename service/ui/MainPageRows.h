#pragma once

#include "service/RoomPages.h"

class TFormMain;
class Ui_TFormMain;

// The page of PC_Main that shows, as the commands on the selected room read it.
MainPage shownPage(const Ui_TFormMain &ui);
// The row selected on the page, as an index into the list behind its view; -1 without one.
qsizetype selectedPageRow(MainPage page, TFormMain &main, const Ui_TFormMain &ui);
