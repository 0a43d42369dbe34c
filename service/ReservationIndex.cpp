#include "service/ReservationIndex.h"

#include <algorithm>

namespace {
template <typename Map> void fillEventViews(Map &map, const QList<EventViewEntry> &rows)
{
    map.clear();
    for (const EventViewEntry &e : rows)
        ++map[e.RoomId];
}
} // namespace

void ReservationIndex::setReservations(const ReservationList &list)
{
    m_list = &list;
    m_reservations.clear();
    m_reservations.reserve(size_t(list.count()));
    for (const auto &row : list.rows())
        add(row.value);
}

void ReservationIndex::follow(const ReservationList::Change &change)
{
    using Change = ReservationList::Change;
    switch (change.kind) {
    case Change::Added:
        add(change.rows.constFirst().value);
        break;
    case Change::Refilled:
        if (m_list)
            setReservations(*m_list);
        break;
    case Change::Removed:
        drop(change.rows.constFirst().value);
        break;
    case Change::Replaced:
        drop(change.before);
        add(change.rows.constFirst().value);
        break;
    case Change::Cleared:
        m_reservations.clear();
        break;
    }
}

void ReservationIndex::add(const ScheduleEntry &e)
{
    RoomReservations &room = m_reservations[e.RoomId];
    // Rows come in due order when a list is read, so the place is usually the end.
    auto at = room.end();
    if (!room.isEmpty() && QString::compare(room.constLast().due, e.Caption) > 0)
        at = std::upper_bound(room.begin(), room.end(), e.Caption, [](const QString &due, const Reservation &r) {
            return QString::compare(due, r.due) < 0;
        });
    room.insert(at, Reservation{e.Caption, e.BaseLabel});
}

void ReservationIndex::drop(const ScheduleEntry &e)
{
    const auto it = m_reservations.find(e.RoomId);
    if (it == m_reservations.end())
        return;
    RoomReservations &room = it->second;
    const auto found = std::find_if(
        room.begin(), room.end(), [&e](const Reservation &r) { return r.due == e.Caption && r.label == e.BaseLabel; });
    if (found != room.end())
        room.erase(found);
    if (room.isEmpty())
        m_reservations.erase(it);
}

void ReservationIndex::setEventViewSource(EventViewSource source)
{
    m_eventViewSource = std::move(source);
    m_eventViewsDirty = true;
}

void ReservationIndex::setEventViews(const QList<EventViewEntry> &rows)
{
    fillEventViews(m_eventViews, rows);
    m_eventViewsDirty = false;
}

void ReservationIndex::refreshEventViews() const
{
    if (m_eventViewsDirty) {
        m_eventViewsDirty = false;
        fillEventViews(m_eventViews, m_eventViewSource ? m_eventViewSource() : QList<EventViewEntry>());
    }
}

bool ReservationIndex::hasReservationAt(const QString &roomId, const QString &baseLabel) const
{
    const auto it = m_reservations.find(roomId);
    return it != m_reservations.end() && std::any_of(it->second.cbegin(), it->second.cend(),
                                                     [&](const Reservation &r) { return r.label == baseLabel; });
}

bool ReservationIndex::hasReservationBefore(const QString &roomId, const QString &limit) const
{
    const auto it = m_reservations.find(roomId);
    return it != m_reservations.end() && QString::compare(it->second.constFirst().due, limit) < 0;
}

int ReservationIndex::eventViewCount(const QString &roomId) const
{
    refreshEventViews();
    const auto it = m_eventViews.find(roomId);
    return it == m_eventViews.end() ? 0 : it->second;
}
