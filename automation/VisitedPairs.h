#pragma once

#include "core/RoomRow.h"

#include <QList>
#include <QString>

// A room opened during one of its lives: the room id and that live's start (Unix seconds as
// delivered). A new live of the same room has another start and counts as not visited.
struct VisitedPair
{
    QString RoomId;
    QString LiveStart;
    bool operator==(const VisitedPair &) const = default;
};

using VisitedList = QList<VisitedPair>;

// True when the pair is already in the list; otherwise records it and gives false.
bool CheckGetList(VisitedList &list, const QString &roomId, const QString &liveStart);

// Drops every pair whose room is no longer in the rows with the same live start.
void ReleaseGetList(VisitedList &list, const RoomList &rows);
