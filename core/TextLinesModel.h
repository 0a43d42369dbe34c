#pragma once

#include "core/TextLines.h"

#include <QAbstractListModel>

// One row per line of a text, for a view that asks only for the lines it paints.
class TextLinesModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setLines(TextLines lines);
    const TextLines &lines() const { return m_lines; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    TextLines m_lines;
};
