#pragma once

#include "automation/PatternSteps.h"

#include <optional>

// The three pattern buttons: "星" and "種" lay a pattern out without a room, "室" for the selected room.
enum class PatternButton
{
    Stars,
    Beens,
    Get,
};

// The page of the main window the user is on, as far as the buttons care.
enum class PatternPage
{
    RoomList,
    Bookmarks,
    Schedule,
    Other,
};

struct PatternTarget
{
    bool star = true;              // star members of the star/seed pairs, else seed members
    ReservationRoom room;          // empty for reservations without a room
    std::optional<QDateTime> base; // the default base time; none means now
};

// What a button lays out for the page and its selection: selectedRoom is the selected row of the
// room list or the bookmark list on their pages, selectedReservation the selected reservation on the
// schedule page. Nothing when "室" has no room to take; an AppError when the selected reservation's
// time cannot be read.
std::optional<PatternTarget> patternTarget(PatternButton button, PatternPage page, const RoomRow *selectedRoom,
                                           const ScheduleEntry *selectedReservation);
