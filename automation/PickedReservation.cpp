#include "automation/PickedReservation.h"

#include "core/ScheduleModel.h"

#include <QItemSelectionModel>

#include <utility>

PickedReservation::PickedReservation(const ScheduleModel &model, QObject *parent) : QObject(parent), m_model(model)
{
    connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { leaving(first, last); });
    connect(&model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        m_leaving = m_selection && m_selection->hasSelection();
        const QModelIndexList rows = m_selection ? m_selection->selectedRows() : QModelIndexList();
        m_refilled = rows.isEmpty() ? std::nullopt : std::optional(m_model.idAt(rows.first().row()));
    });
    connect(&model, &QAbstractItemModel::rowsRemoved, this, &PickedReservation::settle);
    connect(&model, &QAbstractItemModel::modelReset, this, &PickedReservation::settle);
}

void PickedReservation::follow(QItemSelectionModel &selection)
{
    m_selection = &selection;
    // Heard after the view and its selection have let go of their rows on a reset.
    connect(&m_model, &QAbstractItemModel::modelReset, this, &PickedReservation::pickAgain);
}

void PickedReservation::leaving(int first, int last)
{
    if (!m_selection)
        return;
    // The view moves its current row off a removed one and selects where it lands. With nothing
    // selected (a Ctrl+click took the pick away) the current row is what the view goes by.
    const QModelIndexList rows = m_selection->selectedRows();
    const int row = rows.isEmpty() ? m_selection->currentIndex().row() : rows.first().row();
    m_leaving = row >= first && row <= last;
}

void PickedReservation::settle()
{
    if (!m_leaving)
        return;
    m_leaving = false;
    if (m_selection)
        m_selection->clear();
}

void PickedReservation::pickAgain()
{
    const std::optional<ReservationList::Id> picked = std::exchange(m_refilled, std::nullopt);
    const int row = picked ? m_model.rowOf(*picked) : -1;
    if (m_selection && row >= 0)
        m_selection->setCurrentIndex(m_model.index(row, 0),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
