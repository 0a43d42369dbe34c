#pragma once

#include "core/ReservationList.h"

#include <QObject>

#include <optional>

class QItemSelectionModel;
class ScheduleModel;

// Keeps the reservation list's selection on the reservation the user picked. When that reservation
// goes (the executor ran it, it was deleted), a view selects its neighbour by itself; the selection
// is cleared instead, so no command acts on a row the user never picked. The same holds when nothing
// is picked and the view's current row goes. When the list is filled
// anew (many reservations added at once), the pick stays on its reservation.
class PickedReservation : public QObject
{
public:
    // Made before the model is given to a view, so it hears of a removal while the selection is
    // still the user's; lives as long as the model (make it the model's child).
    explicit PickedReservation(const ScheduleModel &model, QObject *parent = nullptr);

    // The view's selection, once the view has the model.
    void follow(QItemSelectionModel &selection);

private:
    void leaving(int first, int last);
    void settle();
    void pickAgain();

    const ScheduleModel &m_model;
    QItemSelectionModel *m_selection = nullptr;
    bool m_leaving = false; // the picked row is being removed: the view's pick of another is undone
    std::optional<ReservationList::Id> m_refilled; // the pick while the model is reset
};
