#pragma once

#include <functional>

class Program;
struct RoomRow;

// The fan-room comment for a room picked in a room list: the dialog opens with the room's last
// time and the two histories; on OK the histories and the time are kept, the scheduler is stopped
// and the comment's reservations are added.
void writeFanRoomComment(Program &program, const RoomRow &room, const std::function<void()> &stopSchedule);
