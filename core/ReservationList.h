#pragma once

#include "core/Records.h"
#include "core/SortedRows.h"

#include <QObject>

// The reservations, always in ascending order of their due time (the caption, compared as text),
// so the first row is the next one due.
class ReservationList : public QObject, public SortedRows<ScheduleEntry, &ScheduleEntry::Caption>
{
    Q_OBJECT

public:
    using Change = SortedRows<ScheduleEntry, &ScheduleEntry::Caption>::Change;

    using QObject::QObject;

    // Sets a row's check mark (kept only while the program runs); false when the row is gone.
    bool setChecked(Id id, bool checked);

Q_SIGNALS:
    void changed(const ReservationList::Change &change);

protected:
    void rowsChanged(const Change &change) override { Q_EMIT changed(change); }
};
