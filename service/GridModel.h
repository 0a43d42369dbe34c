#pragma once

#include "service/WorkGrid.h"

#include <QAbstractTableModel>

// Read-only table over a work grid, row 0 (the field names) included, as the WORK tab shows it: a
// string grid of at least one column and two rows, without headers of its own.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit GridModel(QObject *parent = nullptr);

    void setGrid(WorkGridPtr grid);
    const WorkGridPtr &grid() const { return m_grid; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    WorkGridPtr m_grid;
};
