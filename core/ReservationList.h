#pragma once

#include "core/Records.h"
#include "core/SortedRows.h"

#include <QObject>

#include <unordered_set>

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
    // Kept up edit by edit: the label beside the list shows the count after every change, and the
    // bulk commands find the checked rows without a walk over the whole list.
    int checkedCount() const { return int(m_checked.size()); }
    // The checked rows' ids in list order.
    QList<Id> checkedIds() const;

Q_SIGNALS:
    void aboutToChange(const ReservationList::Change &change);
    void changed(const ReservationList::Change &change);

protected:
    void rowsAboutToChange(const Change &change) override { Q_EMIT aboutToChange(change); }
    void rowsChanged(const Change &change) override;

private:
    void setMark(Id id, bool checked);

    std::unordered_set<Id> m_checked;
};
