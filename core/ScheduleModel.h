#pragma once

#include "core/ReservationList.h"

#include <QAbstractTableModel>

// The reservation list as a table for ListViewSche: the due time with the row's check mark, then the
// seven texts. The rows are the list's rows; each edit is passed on as the row inserted, removed,
// moved or changed, so a view keeps its selection and an edit costs the same for any list length.
class ScheduleModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int ColumnCount = 8;

    explicit ScheduleModel(ReservationList &list, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Width in pixels a column starts with.
    static int columnWidth(int column);

    // 0 past the last row.
    ReservationList::Id idAt(int row) const;
    int rowOf(ReservationList::Id id) const { return int(m_list.indexOf(id)); }

private:
    void aboutToChange(const ReservationList::Change &change);
    void changed(const ReservationList::Change &change);

    ReservationList &m_list;
};
