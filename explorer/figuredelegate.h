#pragma once

// Draws the cells of the explorer's table. A cell holds one line of figures, with no icon, check
// box or rich text, so its text is drawn directly: the style's general item lays each text out
// twice and measures it for eliding, which cost more than the rest of a change's table. A
// selected or focused cell, and any other state, is drawn by the style as usual.

#include <QStyledItemDelegate>

class FigureDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
