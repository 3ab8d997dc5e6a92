#include "resultmodel.h"

#include "report.h"

#include <algorithm>

namespace explorer {

ResultModel::ResultModel(QObject *parent) : QAbstractTableModel(parent) { }

void ResultModel::setTable(calculator::Table table)
{
    // A table of the same shape, as most changes bring, spares the view a new layout and keeps
    // its scroll position and selection.
    if (!m_table.rows.empty() && table.rows.size() == m_table.rows.size() &&
        table.header.size() == m_table.header.size()) {
        const bool newHeader = table.header != m_table.header;
        m_table = std::move(table);
        if (newHeader)
            emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

void ResultModel::setDecimalPoint(QChar point)
{
    if (point == m_point)
        return;
    m_point = point;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int ResultModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_table.rows.size());
}

int ResultModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_table.header.size());
}

QVariant ResultModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const auto &cell = m_table.rows[std::size_t(index.row())][std::size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        if (!cell)
            return tr("n/a");
        QString text = QString::fromStdString(*cell);
        // The figures' point is the locale's, as the command line's text writes it; a group size
        // or a fraction has none.
        if (index.column() > 0 && m_point != u'.')
            text.replace(u'.', m_point);
        return text;
    }
    case Qt::TextAlignmentRole:
        // The first column names the row (a group size, or a model); the rest are figures.
        return index.column() == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    // As the table program's text heads its columns.
    return QString::fromStdString(
        options::columnTitle(m_table.header[std::size_t(section)], std::size_t(section)));
}

QString ResultModel::tabSeparated(const QModelIndexList &indexes) const
{
    if (indexes.isEmpty())
        return {};
    int top = rowCount(), bottom = -1, left = columnCount(), right = -1;
    for (const QModelIndex &index : indexes) {
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
        left = std::min(left, index.column());
        right = std::max(right, index.column());
    }
    QString text;
    // The whole table is copied with its header, as a spreadsheet takes it.
    if (top == 0 && bottom == rowCount() - 1) {
        for (int column = left; column <= right; ++column) {
            if (column > left)
                text += u'\t';
            text += headerData(column, Qt::Horizontal).toString();
        }
        text += u'\n';
    }
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (column > left)
                text += u'\t';
            text += data(index(row, column)).toString();
        }
        text += u'\n';
    }
    return text;
}

} // namespace explorer
