#pragma once

#include "core/Records.h"
#include "core/ReservationList.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <unordered_map>

// Reservations and event viewings keyed by room id, so that colouring and marking a painted row
// costs the same whatever the length of those lists. The reservations follow their list edit by
// edit; the event viewings are read again from their source at the next lookup after a change.
//
// Fast path, moved by bench/bench_start.cpp and guarded by tst_roomdisplay (indexFollowsEdits): the
// reservations are read whole at the first lookup after they were given or refilled, not when the
// list is read. A program starts with no room shown, so its start does not wait for the index.
class ReservationIndex
{
public:
    using EventViewSource = std::function<QList<EventViewEntry>()>;

    // Every reservation of the list, then each edit of it as it happens. The list must outlive
    // the index.
    void setReservations(const ReservationList &list);
    void follow(const ReservationList::Change &change);

    void setEventViewSource(EventViewSource source);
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
    struct Reservation
    {
        QString due;   // due-time text
        QString label; // base label
    };
    // A room's reservations in due order: a plain list, rooms having a few each, so filling the
    // index for a long list costs one lookup and one append a row.
    using RoomReservations = QList<Reservation>;
    using Reservations = std::unordered_map<QString, RoomReservations, TextHash>;
    static void add(Reservations &map, const ScheduleEntry &e);
    static void drop(Reservations &map, const ScheduleEntry &e);
    void refreshReservations() const;
    void refreshEventViews() const;

    const ReservationList *m_list = nullptr;
    mutable bool m_reservationsDirty = false;
    mutable Reservations m_reservations;
    EventViewSource m_eventViewSource;
    mutable bool m_eventViewsDirty = false;
    mutable std::unordered_map<QString, int, TextHash> m_eventViews;
};
