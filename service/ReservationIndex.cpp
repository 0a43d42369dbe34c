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
    m_reservationsDirty = true;
}

void ReservationIndex::follow(const ReservationList::Change &change)
{
    if (m_reservationsDirty)
        return; // the next lookup reads the list as it is then
    using Change = ReservationList::Change;
    switch (change.kind) {
    case Change::Added:
        add(m_reservations, change.rows.constFirst().value);
        break;
    case Change::Refilled:
        m_reservations.clear();
        m_reservationsDirty = true;
        break;
    case Change::Removed:
        drop(m_reservations, change.rows.constFirst().value);
        break;
    case Change::Replaced:
        drop(m_reservations, change.before);
        add(m_reservations, change.rows.constFirst().value);
        break;
    case Change::Cleared:
        m_reservations.clear();
        break;
    }
}

void ReservationIndex::refreshReservations() const
{
    if (!m_reservationsDirty)
        return;
    m_reservationsDirty = false;
    if (!m_list)
        return;
    m_reservations.reserve(size_t(m_list->count()));
    for (const auto &row : m_list->rows())
        add(m_reservations, row.value);
}

void ReservationIndex::add(Reservations &map, const ScheduleEntry &e)
{
    RoomReservations &room = map[e.RoomId];
    // Rows come in due order when a list is read, so the place is usually the end.
    auto at = room.end();
    if (!room.isEmpty() && QString::compare(room.constLast().due, e.Caption) > 0)
        at = std::upper_bound(room.begin(), room.end(), e.Caption, [](const QString &due, const Reservation &r) {
            return QString::compare(due, r.due) < 0;
        });
    room.insert(at, Reservation{e.Caption, e.BaseLabel});
}

void ReservationIndex::drop(Reservations &map, const ScheduleEntry &e)
{
    const auto it = map.find(e.RoomId);
    if (it == map.end())
        return;
    RoomReservations &room = it->second;
    const auto found = std::find_if(
        room.begin(), room.end(), [&e](const Reservation &r) { return r.due == e.Caption && r.label == e.BaseLabel; });
    if (found != room.end())
        room.erase(found);
    if (room.isEmpty())
        map.erase(it);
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
    refreshReservations();
    const auto it = m_reservations.find(roomId);
    return it != m_reservations.end() && std::any_of(it->second.cbegin(), it->second.cend(),
                                                     [&](const Reservation &r) { return r.label == baseLabel; });
}

bool ReservationIndex::hasReservationBefore(const QString &roomId, const QString &limit) const
{
    refreshReservations();
    const auto it = m_reservations.find(roomId);
    return it != m_reservations.end() && QString::compare(it->second.constFirst().due, limit) < 0;
}

int ReservationIndex::eventViewCount(const QString &roomId) const
{
    refreshEventViews();
    const auto it = m_eventViews.find(roomId);
    return it == m_eventViews.end() ? 0 : it->second;
}
