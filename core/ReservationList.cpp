#include "core/ReservationList.h"

bool ReservationList::setChecked(Id id, bool checked)
{
    const ScheduleEntry *row = find(id);
    if (!row)
        return false;
    ScheduleEntry entry = *row;
    entry.Checked = checked;
    return replace(id, entry);
}
