#include "automation/PickedReservation.h"

#include "core/ScheduleModel.h"

#include <QItemSelectionModel>

PickedReservation::PickedReservation(const ScheduleModel &model, QItemSelectionModel &selection,
                                     const ReservationList &list, QObject *parent)
    : QObject(parent), m_model(model), m_selection(selection), m_list(list)
{
    connect(&selection, &QItemSelectionModel::selectionChanged, this, &PickedReservation::follow);
    // The view has moved its selection by the time the rows are gone; settle it then.
    connect(&model, &QAbstractItemModel::rowsRemoved, this, &PickedReservation::settle);
    connect(&model, &QAbstractItemModel::modelReset, this, &PickedReservation::settle);
    connect(&model, &QAbstractItemModel::layoutChanged, this, &PickedReservation::settle);
    follow();
}

void PickedReservation::follow()
{
    // While the picked row is being removed, a new selection is the view's doing, not the user's.
    if (m_picked && !m_list.find(*m_picked))
        return;
    const QModelIndexList rows = m_selection.selectedRows();
    if (rows.isEmpty())
        m_picked.reset();
    else
        m_picked = m_model.idAt(rows.first().row());
}

void PickedReservation::settle()
{
    if (!m_picked || m_list.find(*m_picked))
        return;
    m_picked.reset();
    m_selection.clear();
}
