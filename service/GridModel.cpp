#include "service/GridModel.h"

GridModel::GridModel(QObject *parent) : QAbstractTableModel(parent), m_grid(std::make_shared<WorkGrid>()) {}

void GridModel::setGrid(WorkGridPtr grid)
{
    beginResetModel();
    m_grid = grid ? std::move(grid) : std::make_shared<WorkGrid>();
    endResetModel();
}

// The grid keeps its design size of one column and two rows as the least it shows, blank before
// the first reply.
int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : qMax(2, m_grid->rowCount());
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : qMax(1, m_grid->columnCount());
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QVariant();
    return m_grid->cell(index.column(), index.row());
}
