#pragma once

#include "core/RoomRow.h"

#include <functional>

class RoomSources;

enum class RefreshKind
{
    StartTime,   // every room: profile and next live
    EventOnlive, // only rooms on live get the profile; the others are marked off line
};

// What the walk asks of the outside: the requests, the progress window and the abort flag.
struct RowRefreshHooks
{
    std::function<void(RoomRow &)> fetchRow;          // profile, then next live, into the row
    std::function<bool(const QString &)> checkOnlive; // never raises; a failure counts as off line
    std::function<void(const RoomRow &)> showRow;     // the room being fetched
    std::function<void()> breathe;                    // pending events run here
    std::function<bool()> aborted;                    // tested after each row
};

// Refreshes every row of the displayed list one room at a time: cut each row back to the fields the
// user and the bookmarks gave it, fetch row by row until aborted, empty the live start of rooms off
// line, sort, merge bookmark names. A failed request ends the walk with its error; the row in hand
// keeps what it got before the failure. Rows are found again by room id after every point where
// events run, so the walk never writes through a stale reference.
void refreshRows(RoomSources &sources, RefreshKind kind, const RowRefreshHooks &hooks);

// A row-by-row refresh is walking a room list: commands that would change or free the room lists
// wait until it has ended. Other long actions (collection runs, event viewings) leave them alone.
bool roomWalkRunning();

// Field 4 reads off line (it begins with "F").
bool isOffline(const RoomRow &row);
