#pragma once

#include "core/EventViewList.h"
#include "core/ReservationList.h"
#include "core/RoomRow.h"

#include <QString>

#include <optional>

class Launcher;
struct HostSettings;

// The pages of PC_Main that offer a room to the page buttons; every other page offers none.
enum class MainPage
{
    RoomList,     // ListView1 over DispList
    Bookmarks,    // ListViewBk over BMList
    EventViews,   // ListViewEvent
    Reservations, // ListViewSche
    Other,
};

enum class PageButton
{
    Profile, // ButtonProfile
    Live,    // ButtonLive
    Fanclub, // ButtonFanclub
};

// The lists behind the pages' views.
struct PageLists
{
    const RoomList *rooms = nullptr; // DispList
    const RoomList *bookmarks = nullptr;
    const EventViewList *eventViews = nullptr;
    const ReservationList *reservations = nullptr;
};

// A page to open: the browser entry's title and the address.
struct PageTarget
{
    QString entryTitle;
    QString address;
    bool operator==(const PageTarget &) const = default;
};

// What a page button opens for the row selected on the page (row -1: no selection), or nothing: on
// pages that offer no room, without a selection, and for the fan-club button on the event-viewing
// page. Values are used as they stand, so an empty room id still opens the bare prefix.
std::optional<PageTarget> roomPageTarget(PageButton button, MainPage page, qsizetype row, const PageLists &lists,
                                         const HostSettings &host, const QString &webRoot);
