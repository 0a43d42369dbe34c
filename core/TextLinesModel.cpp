#include "core/TextLinesModel.h"

#include <limits>

void TextLinesModel::setLines(TextLines lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

int TextLinesModel::rowCount(const QModelIndex &parent) const
{
    // a view counts rows in int: lines past that cannot be shown
    return parent.isValid() ? 0 : int(qMin<qsizetype>(m_lines.count(), std::numeric_limits<int>::max()));
}

QVariant TextLinesModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return m_lines.line(index.row()).toString();
}
