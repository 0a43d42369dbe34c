#pragma once

#include "core/RoomRow.h"
#include "service/ListWidth.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QStringList>

#include <functional>

class RoomDisplay;

// A virtual list view's model over a room list: nothing is copied, each cell is formatted when the
// view asks for it. The item count is set by the code, as for an owner-data list view; cells beyond
// the rows of the list read empty, so a list that changed before the next count never crashes a view.
class RoomListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    RoomListModel(ListViewKind view, QObject *parent = nullptr);

    // Column captions of the view in design order.
    static QStringList captions(ListViewKind view);

    ListViewKind kind() const { return m_view; }
    // The list shown; the display rule and colours come from display (rooms view).
    void setRows(const RoomList *rows);
    const RoomList *rows() const { return m_rows; }
    void setDisplay(const RoomDisplay *display) { m_display = display; }
    // Local date now, for the colours.
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

    // Sets the item count (resets the view).
    void setItemCount(int count);
    // Cells changed in place (colours or markers after a list elsewhere changed, columns matched
    // again): every cell is asked anew.
    void repaint();

    // The room view's cell: the row's field by the display rule.
    QString ListView1Data(int row, int column) const;
    // The bookmark view's cell: the field as stored.
    QString ListViewBkData(int row, int column) const;
    // The room view's text colour of a row as 0xRRGGBB; none beyond the list or without a display rule.
    QVariant ListView1CustomDrawItem(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // The row and field behind a cell; nullptr beyond the list or for a column without a field.
    const RoomRow *rowAt(int row, int column, int *field) const;
    // Forgets what was worked out for earlier paints.
    void forget();

    ListViewKind m_view;
    const RoomList *m_rows = nullptr;
    const RoomDisplay *m_display = nullptr;
    std::function<QDate()> m_today;
    int m_count = 0;
    QStringList m_captions;
    // The field each column shows, from the column table as last matched.
    QList<int> m_fields;
    // The view asks every cell of a row for its colour one after another: the last row's colour.
    mutable int m_colourRow = -1;
    mutable QDate m_colourDay;
    mutable QVariant m_colour;
};
