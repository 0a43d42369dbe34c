#pragma once

#include "core/Records.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <unordered_map>
#include <unordered_set>

// Reservations and event viewings keyed by room id, so that colouring and marking a painted row
// costs the same whatever the length of those lists. The owner of a list tells the index when the
// list changed; the index rebuilds itself from its source at the next lookup.
class ReservationIndex
{
public:
    using ReservationSource = std::function<QList<ScheduleEntry>()>;
    using EventViewSource = std::function<QList<EventViewEntry>()>;

    void setReservationSource(ReservationSource source);
    void setEventViewSource(EventViewSource source);
    void reservationsChanged() { m_reservationsDirty = true; }
    void eventViewsChanged() { m_eventViewsDirty = true; }

    // Direct filling, for owners that hold the rows themselves.
    void setEventViews(const QList<EventViewEntry> &rows);

    // Some reservation of the room carries this base label "dd HH:mm".
    bool hasReservationAt(const QString &roomId, const QString &baseLabel) const;
    // Some reservation of the room is due at a time text ordinally below limit.
    bool hasReservationBefore(const QString &roomId, const QString &limit) const;
    // Number of event viewings of the room.
    int eventViewCount(const QString &roomId) const;

private:
    // Seed 0: the keys are our own room ids, and the seeded string hash costs more than the rest
    // of a painted row.
    struct TextHash
    {
        size_t operator()(const QString &s) const noexcept { return qHash(s, 0); }
    };
    struct RoomReservations
    {
        std::unordered_set<QString, TextHash> baseLabels;
        QString earliest; // smallest due-time text
    };
    void refresh() const;

    ReservationSource m_reservationSource;
    EventViewSource m_eventViewSource;
    mutable bool m_reservationsDirty = false;
    mutable bool m_eventViewsDirty = false;
    mutable std::unordered_map<QString, RoomReservations, TextHash> m_reservations;
    mutable std::unordered_map<QString, int, TextHash> m_eventViews;
};
