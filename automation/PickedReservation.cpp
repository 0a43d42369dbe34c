#include "automation/PickedReservation.h"

#include <QItemSelectionModel>

PickedReservation::PickedReservation(const QAbstractItemModel &model, QObject *parent) : QObject(parent)
{
    connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { leaving(first, last); });
    connect(&model, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { m_leaving = m_selection && m_selection->hasSelection(); });
    connect(&model, &QAbstractItemModel::rowsRemoved, this, &PickedReservation::settle);
    connect(&model, &QAbstractItemModel::modelReset, this, &PickedReservation::settle);
}

void PickedReservation::leaving(int first, int last)
{
    if (!m_selection)
        return;
    const QModelIndexList rows = m_selection->selectedRows();
    m_leaving = !rows.isEmpty() && rows.first().row() >= first && rows.first().row() <= last;
}

void PickedReservation::settle()
{
    if (!m_leaving)
        return;
    m_leaving = false;
    if (m_selection)
        m_selection->clear();
}
