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
    // Made before the model is given to a view, so it hears of a removal before the view moves its
    // selection; lives as long as the model (make it the model's child).
    PickedReservation(const ScheduleModel &model, const ReservationList &list, QObject *parent = nullptr);

    // The view's selection, once the view has the model.
    void follow(QItemSelectionModel &selection);

    // The picked reservation, none when no row is selected.
    std::optional<ReservationList::Id> id() const { return m_picked; }

private:
    void selectionChanged();
    void leaving(int first, int last);
    void settle();

    const ScheduleModel &m_model;
    const ReservationList &m_list;
    QItemSelectionModel *m_selection = nullptr;
    std::optional<ReservationList::Id> m_picked;
    bool m_leaving = false; // the picked row is being removed: selections until then are the view's
};
