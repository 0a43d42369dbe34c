#include "core/TextTableModel.h"

TextTableModel::TextTableModel(QStringList captions, RowCount rows, Text text, QObject *parent)
    : QAbstractTableModel(parent), m_captions(std::move(captions)), m_rows(std::move(rows)), m_text(std::move(text))
{}

int TextTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows();
}

int TextTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_captions.size());
}

QVariant TextTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows())
        return QVariant();
    if (role == Qt::ForegroundRole && m_foreground)
        return m_foreground(index.row());
    if (role != Qt::DisplayRole)
        return QVariant();
    return m_text(index.row(), index.column());
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= m_captions.size())
        return QVariant();
    return m_captions.at(section);
}

void TextTableModel::reset()
{
    beginResetModel();
    endResetModel();
}
