#include "service/RoomPages.h"

#include "browser/BrowserStarter.h"
#include "core/HostSettings.h"

namespace {
// The room id and URL key of the selection; fanclub false where the page offers no fan-club room.
struct SelectedRoom
{
    QString roomId;
    QString urlKey;
    bool fanclub = true;
};

std::optional<SelectedRoom> roomAt(const RoomList *rows, qsizetype row)
{
    if (!rows || row < 0 || row >= rows->size())
        return std::nullopt;
    return SelectedRoom{(*rows)[row][RoomRow::RoomId], (*rows)[row][RoomRow::UrlKey]};
}

std::optional<SelectedRoom> selectedRoom(MainPage page, qsizetype row, const PageLists &lists)
{
    switch (page) {
    case MainPage::RoomList:
        return roomAt(lists.rooms, row);
    case MainPage::Bookmarks:
        return roomAt(lists.bookmarks, row);
    case MainPage::EventViews:
        if (!lists.eventViews || row < 0 || row >= lists.eventViews->count())
            return std::nullopt;
        return SelectedRoom{lists.eventViews->at(row).RoomId, lists.eventViews->at(row).UrlKey, false};
    case MainPage::Reservations:
        if (!lists.reservations || row < 0 || row >= lists.reservations->count())
            return std::nullopt;
        return SelectedRoom{lists.reservations->at(row).RoomId, lists.reservations->at(row).UrlKey};
    case MainPage::Other:
        break;
    }
    return std::nullopt;
}
} // namespace

std::optional<PageTarget> roomPageTarget(PageButton button, MainPage page, qsizetype row, const PageLists &lists,
                                         const HostSettings &host, const QString &webRoot)
{
    const std::optional<SelectedRoom> room = selectedRoom(page, row, lists);
    if (!room)
        return std::nullopt;
    switch (button) {
    case PageButton::Profile:
        return PageTarget{host.profileChrome, profilePageAddress(webRoot, room->roomId)};
    case PageButton::Live:
        return PageTarget{host.liveChrome, livePageAddress(webRoot, room->urlKey)};
    case PageButton::Fanclub:
        if (!room->fanclub)
            return std::nullopt;
        return PageTarget{host.fanclubChrome, fanClubPageAddress(webRoot, room->roomId)};
    }
    return std::nullopt;
}
