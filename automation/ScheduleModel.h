#pragma once

#include "core/ReservationList.h"

#include <QAbstractTableModel>

// The reservation list as a table for ListViewSche: the due time with the row's check mark, then the
// seven texts. Rows are followed by their ids, so a view keeps its selection while rows are added,
// removed, moved or changed.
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

    ReservationList::Id idAt(int row) const { return m_ids.value(row); }
    int rowOf(ReservationList::Id id) const { return int(m_ids.indexOf(id)); }

private:
    const ScheduleEntry *entryAt(int row) const;
    void follow(const ReservationList::Change &change);
    void followAll();

    ReservationList &m_list;
    QList<ReservationList::Id> m_ids;
};
