#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>

// A read-only table over a list that lives elsewhere: the view asks for each text when it paints,
// so nothing is copied. The owner calls reset() after the list has changed.
class TextTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using RowCount = std::function<int()>;
    using Text = std::function<QString(int row, int column)>;
    // The text colour of a row (a QColor in the variant); an empty variant leaves the view's own.
    using Foreground = std::function<QVariant(int row)>;

    TextTableModel(QStringList captions, RowCount rows, Text text, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void reset();
    void setForeground(Foreground foreground) { m_foreground = std::move(foreground); }

private:
    QStringList m_captions;
    RowCount m_rows;
    Text m_text;
    Foreground m_foreground;
};
