#include "core/ReservationList.h"

#include <algorithm>

bool ReservationList::setChecked(Id id, bool checked)
{
    const ScheduleEntry *row = find(id);
    if (!row)
        return false;
    if (row->Checked == checked)
        return true;
    ScheduleEntry entry = *row;
    entry.Checked = checked;
    return replace(id, entry);
}

QList<ReservationList::Id> ReservationList::checkedIds() const
{
    QList<std::pair<qsizetype, Id>> byPlace;
    byPlace.reserve(qsizetype(m_checked.size()));
    for (Id id : m_checked)
        byPlace.append({indexOf(id), id});
    std::sort(byPlace.begin(), byPlace.end());
    QList<Id> ids;
    ids.reserve(byPlace.size());
    for (const auto &[place, id] : byPlace)
        ids.append(id);
    return ids;
}

void ReservationList::setMark(Id id, bool checked)
{
    if (checked)
        m_checked.insert(id);
    else
        m_checked.erase(id);
}

void ReservationList::rowsChanged(const Change &change)
{
    switch (change.kind) {
    case Change::Added:
    case Change::Replaced:
        setMark(change.rows.constFirst().id, change.rows.constFirst().value.Checked);
        break;
    case Change::Removed:
        setMark(change.rows.constFirst().id, false);
        break;
    case Change::Cleared:
        m_checked.clear();
        break;
    case Change::Refilled:
        m_checked.clear();
        for (const Row &r : rows())
            setMark(r.id, r.value.Checked);
        break;
    }
    Q_EMIT changed(change);
}
