#include "service/ReservationIndex.h"

namespace {
template <typename Map> void fillEventViews(Map &map, const QList<EventViewEntry> &rows)
{
    map.clear();
    for (const EventViewEntry &e : rows)
        ++map[e.RoomId];
}

// Counts one use less of the key; the key goes with its last use.
template <typename Map, typename Key> void release(Map &map, const Key &key)
{
    const auto it = map.find(key);
    if (it != map.end() && --it->second <= 0)
        map.erase(it);
}
} // namespace

void ReservationIndex::setReservations(const ReservationList &list)
{
    m_list = &list;
    m_reservations.clear();
    for (const auto &row : list.rows())
        add(row.value);
}

void ReservationIndex::follow(const ReservationList::Change &change)
{
    using Change = ReservationList::Change;
    switch (change.kind) {
    case Change::Added:
        for (const ReservationList::Id id : change.ids) {
            if (const ScheduleEntry *e = m_list ? m_list->find(id) : nullptr)
                add(*e);
        }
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
    ++room.baseLabels[e.BaseLabel];
    ++room.dueTimes[e.Caption];
}

void ReservationIndex::drop(const ScheduleEntry &e)
{
    const auto it = m_reservations.find(e.RoomId);
    if (it == m_reservations.end())
        return;
    release(it->second.baseLabels, e.BaseLabel);
    release(it->second.dueTimes, e.Caption);
    if (it->second.dueTimes.empty())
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
    return it != m_reservations.end() && it->second.baseLabels.count(baseLabel) > 0;
}

bool ReservationIndex::hasReservationBefore(const QString &roomId, const QString &limit) const
{
    const auto it = m_reservations.find(roomId);
    return it != m_reservations.end() && QString::compare(it->second.dueTimes.begin()->first, limit) < 0;
}

int ReservationIndex::eventViewCount(const QString &roomId) const
{
    refreshEventViews();
    const auto it = m_eventViews.find(roomId);
    return it == m_eventViews.end() ? 0 : it->second;
}
