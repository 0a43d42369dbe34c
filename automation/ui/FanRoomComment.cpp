#include "automation/ui/FanRoomComment.h"

#include "automation/FanComment.h"
#include "automation/ui/UnitFanMsg.h"
#include "core/Program.h"
#include "core/RoomRow.h"
#include "platform/Platform.h"
#include "platform/gui/FormSupport.h"

void writeFanRoomComment(Program &program, const RoomRow &room, const std::function<void()> &stopSchedule)
{
    const QString id = room[RoomRow::RoomId];
    const FanFiles files(program.naming());

    FormFanMsg->setRoom(room.shownName(), files.GetFanDT(id, appLocalNow()));
    FormFanMsg->loadHistories(files.history(1), files.history(2));
    if (FormFanMsg->ShowModal() != ModalResult::Ok)
        return;

    const QString comment = FormFanMsg->takeComment();
    files.saveHistory(1, FormFanMsg->history(1));
    files.saveHistory(2, FormFanMsg->history(2));
    const QDateTime t = FormFanMsg->pickedTime();
    files.SetFanDT(id, t);
    stopSchedule();
    program.lists().Sche.addAll(FanComment::reservations(room, t, comment));
}
