#pragma once

#include "core/ReservationList.h"

#include <QObject>

#include <optional>

class QItemSelectionModel;
class ScheduleModel;

// Keeps the reservation list's selection on the reservation the user picked. When that reservation
// goes (the executor ran it, it was deleted), a view selects its neighbour by itself; the selection
// is cleared instead, so no command acts on a row the user never picked.
class PickedReservation : public QObject
{
public:
    // Lives as long as the model and selection it follows (make it their child).
    PickedReservation(const ScheduleModel &model, QItemSelectionModel &selection, const ReservationList &list,
                      QObject *parent = nullptr);

    // The picked reservation, none when no row is selected.
    std::optional<ReservationList::Id> id() const { return m_picked; }

private:
    void follow();
    void settle();

    const ScheduleModel &m_model;
    QItemSelectionModel &m_selection;
    const ReservationList &m_list;
    std::optional<ReservationList::Id> m_picked;
};
