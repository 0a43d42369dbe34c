#include "automation/PickedReservation.h"

#include "core/ScheduleModel.h"

#include <QItemSelectionModel>

PickedReservation::PickedReservation(const ScheduleModel &model, const ReservationList &list, QObject *parent)
    : QObject(parent), m_model(model), m_list(list)
{
    connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { leaving(first, last); });
    connect(&model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_leaving = m_picked.has_value(); });
    connect(&model, &QAbstractItemModel::rowsRemoved, this, &PickedReservation::settle);
    connect(&model, &QAbstractItemModel::modelReset, this, &PickedReservation::settle);
}

void PickedReservation::follow(QItemSelectionModel &selection)
{
    m_selection = &selection;
    connect(&selection, &QItemSelectionModel::selectionChanged, this, &PickedReservation::selectionChanged);
    selectionChanged();
}

void PickedReservation::selectionChanged()
{
    if (m_leaving || !m_selection)
        return;
    const QModelIndexList rows = m_selection->selectedRows();
    if (rows.isEmpty())
        m_picked.reset();
    else
        m_picked = m_model.idAt(rows.first().row());
}

void PickedReservation::leaving(int first, int last)
{
    if (!m_picked)
        return;
    const int row = m_model.rowOf(*m_picked);
    m_leaving = row >= first && row <= last;
}

void PickedReservation::settle()
{
    if (!m_leaving)
        return;
    m_leaving = false;
    m_picked.reset();
    if (m_selection)
        m_selection->clear();
}
