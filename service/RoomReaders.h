#pragma once

#include "core/RoomRow.h"

class Reply;
class ServiceClient;
class WorkGrid;

// Readers that turn replies into room rows. Each takes the grid it reads (the reply its caller
// requested), so a request made in between cannot swap the reply under it.

// Search results (root "result"): one row per room appended to DispList; then a leading "/" is
// dropped from the URL key of every row of DispList.
void GetGridString(const WorkGrid &grid, RoomList &DispList);
// One genre block of the on-live reply (root "onlives[n].lives"): one row per live, appended to
// OLList and, when given, to copy as well.
void GetGridStringOnlive(const WorkGrid &grid, RoomList &OLList, RoomList *copy = nullptr);
// The same block read straight from the reply, for a block no grid needs to show.
void GetGridStringOnlive(const Reply &reply, const QString &root, RoomList &OLList, RoomList *copy = nullptr);
// Upcoming lives of one genre (root "upcomings").
void GetGridStringUpcoming(const WorkGrid &grid, RoomList &DispList);
// Requests the profile and the next live of the room in field 7 and writes their fields into row.
// A failed request raises AppError; fields already written stay written.
void GetGridStringSub(ServiceClient &client, RoomRow &row);
// True when the grid (a polling reply) has a column "live_watch_incentive".
bool GetGridStringPolling(const WorkGrid &grid);
// True when the room is on live now; false when it is not or the request failed (logged).
bool CheckOnlive(ServiceClient &client, const QString &roomId);
