#include "service/ReservationIndex.h"

namespace {
template <typename Map> void fillReservations(Map &map, const QList<ScheduleEntry> &rows)
{
    map.clear();
    for (const ScheduleEntry &e : rows) {
        auto it = map.find(e.RoomId);
        if (it == map.end()) {
            it = map.insert(e.RoomId, {});
            it->earliest = e.Caption;
        } else if (e.Caption < it->earliest) {
            it->earliest = e.Caption;
        }
        it->baseLabels.insert(e.BaseLabel);
    }
}

void fillEventViews(QHash<QString, int> &map, const QList<EventViewEntry> &rows)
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

void ReservationIndex::setReservations(const QList<ScheduleEntry> &rows)
{
    fillReservations(m_reservations, rows);
    m_reservationsDirty = false;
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
    const auto it = m_reservations.constFind(roomId);
    return it != m_reservations.cend() && it->baseLabels.contains(baseLabel);
}

bool ReservationIndex::hasReservationBefore(const QString &roomId, const QString &limit) const
{
    refresh();
    const auto it = m_reservations.constFind(roomId);
    return it != m_reservations.cend() && QString::compare(it->earliest, limit, Qt::CaseSensitive) < 0;
}

int ReservationIndex::eventViewCount(const QString &roomId) const
{
    refresh();
    return m_eventViews.value(roomId, 0);
}
