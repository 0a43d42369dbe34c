#include "service/ReservationIndex.h"

namespace {
template <typename Map> void fillReservations(Map &map, const QList<ScheduleEntry> &rows)
{
    map.clear();
    for (const ScheduleEntry &e : rows) {
        auto [it, added] = map.try_emplace(e.RoomId);
        if (added || e.Caption < it->second.earliest)
            it->second.earliest = e.Caption;
        it->second.baseLabels.insert(e.BaseLabel);
    }
}

template <typename Map> void fillEventViews(Map &map, const QList<EventViewEntry> &rows)
{
    map.clear();
    for (const EventViewEntry &e : rows)
        ++map[e.RoomId];
}
} // namespace

void ReservationIndex::setReservationSource(ReservationSource source)
{
    m_reservationSource = std::move(source);
    m_reservationsDirty = true;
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

void ReservationIndex::refresh() const
{
    if (m_reservationsDirty) {
        m_reservationsDirty = false;
        fillReservations(m_reservations, m_reservationSource ? m_reservationSource() : QList<ScheduleEntry>());
    }
    if (m_eventViewsDirty) {
        m_eventViewsDirty = false;
        fillEventViews(m_eventViews, m_eventViewSource ? m_eventViewSource() : QList<EventViewEntry>());
    }
}

bool ReservationIndex::hasReservationAt(const QString &roomId, const QString &baseLabel) const
{
    refresh();
    const auto it = m_reservations.find(roomId);
    return it != m_reservations.end() && it->second.baseLabels.count(baseLabel) > 0;
}

bool ReservationIndex::hasReservationBefore(const QString &roomId, const QString &limit) const
{
    refresh();
    const auto it = m_reservations.find(roomId);
    return it != m_reservations.end() && QString::compare(it->second.earliest, limit, Qt::CaseSensitive) < 0;
}

int ReservationIndex::eventViewCount(const QString &roomId) const
{
    refresh();
    const auto it = m_eventViews.find(roomId);
    return it == m_eventViews.end() ? 0 : it->second;
}
