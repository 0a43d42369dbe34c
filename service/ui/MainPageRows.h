#pragma once

#include "core/ReservationList.h"
#include "service/RoomPages.h"

#include <functional>
#include <optional>

class RoomListsPart;
class Ui_TFormMain;

// The reservation selected in ListViewSche, none without one. Its rows follow reservation ids.
using SelectedReservation = std::function<std::optional<ReservationList::Id>()>;

// The page of PC_Main that shows, as the commands on the selected room read it.
MainPage shownPage(const Ui_TFormMain &ui);
// The row selected on the page, as an index into the list behind its view; -1 without one.
qsizetype selectedPageRow(MainPage page, const RoomListsPart &rooms, const Ui_TFormMain &ui,
                          const ReservationList &sche, const SelectedReservation &reservation);
