#include "automation/PatternTarget.h"

#include "core/TimeText.h"

std::optional<PatternTarget> patternTarget(PatternButton button, PatternPage page, const RoomRow *selectedRoom,
                                           const ScheduleEntry *selectedReservation)
{
    PatternTarget target;
    target.star = button != PatternButton::Beens;
    if (page == PatternPage::Schedule && selectedReservation) {
        target.base = readDateTimeOrThrow(selectedReservation->Caption);
        if (button == PatternButton::Get)
            target.room = {selectedReservation->RoomName, selectedReservation->UrlKey, selectedReservation->RoomId};
        return target;
    }
    if (button != PatternButton::Get)
        return target;
    if ((page == PatternPage::RoomList || page == PatternPage::Bookmarks) && selectedRoom) {
        target.room = reservationRoom(*selectedRoom);
        return target;
    }
    return std::nullopt;
}
