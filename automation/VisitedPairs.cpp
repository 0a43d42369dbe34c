#include "automation/VisitedPairs.h"

bool CheckGetList(VisitedList &list, const QString &roomId, const QString &liveStart)
{
    for (const VisitedPair &p : list) {
        if (p.RoomId == roomId && p.LiveStart == liveStart)
            return true;
    }
    list.append(VisitedPair{roomId, liveStart});
    return false;
}

void ReleaseGetList(VisitedList &list, const RoomList &rows)
{
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        const VisitedPair &p = list.at(i);
        bool live = false;
        for (const RoomRow &r : rows) {
            if (r[RoomRow::RoomId] == p.RoomId && r[RoomRow::LiveStart] == p.LiveStart) {
                live = true;
                break;
            }
        }
        if (!live)
            list.removeAt(i);
    }
}
