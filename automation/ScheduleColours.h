#pragma once

#include "automation/PanelColours.h"
#include "core/ReservationList.h"

// Row colours of the reservation list, as colour values blue, green, red (0x00BBGGRR).
namespace ScheduleColour {
constexpr quint32 Magenta = 0xFF00FF;   // red 255, green 0, blue 255
constexpr quint32 LightPink = 0xC1B6FF; // red 255, green 182, blue 193
} // namespace ScheduleColour

struct RowLook
{
    quint32 text = PanelColour::Black;
    quint32 background = PanelColour::White;
    bool operator==(const RowLook &) const = default;
};

// The look of the row at index, worked out afresh from its neighbours: a star or seed collection
// row turns red when it is due less than an hour after the nearest earlier row of its own group,
// so the collections that follow too closely stand out. A row whose time cannot be read keeps the
// default look and is passed over as a neighbour.
RowLook ListViewScheCustomDrawItem(const ReservationList &list, qsizetype index);
