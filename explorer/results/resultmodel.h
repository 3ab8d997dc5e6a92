#pragma once

// The calculator's answer as a table model, for a QTableView: its header as column titles, its
// cells as text, and copying a selection as tab-separated lines.

#include "calculator.h"

#include <QAbstractTableModel>
#include <QModelIndexList>

namespace explorer {

class ResultModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ResultModel(QObject *parent = nullptr);

    // Shows table in place of what was shown; an empty table clears the view.
    void setTable(calculator::Table table);
    const calculator::Table &table() const { return m_table; }
    // Shows the figures with point as their decimal separator, as the locale writes them ('.' by
    // default); the table itself keeps '.'.
    void setDecimalPoint(QChar point);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // The cell's text ("n/a" where a formula has none), right-aligned for figures.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Returns the cells of the given indexes as text: a line for each row they span, its cells
    // from the first to the last column they span, separated by tabs; where they span every row,
    // the columns' headings first.
    QString tabSeparated(const QModelIndexList &indexes) const;

private:
    calculator::Table m_table;
    QChar m_point = u'.';
};

} // namespace explorer
