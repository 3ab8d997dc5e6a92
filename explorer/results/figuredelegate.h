#pragma once

// Draws the cells of the explorer's table. A cell holds one line of figures, with no icon, check
// box or rich text, so its text is drawn directly: the style's general item lays each text out
// twice and measures it for eliding, which cost more than the rest of a change's table. The
// texts keep their layout between paints, since a change mostly leaves most cells as they were,
// and a cell's size comes from its kept layout and the margins the style gave the first cell.
// A selected or focused cell, and any other state, is drawn by the style as usual.

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <optional>

namespace explorer {

class FigureDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // Returns text laid out in font, from the texts kept.
    const QStaticText &laidOut(const QString &text, const QFont &font) const;

    mutable QHash<QString, QStaticText> m_texts;
    mutable QFont m_font;
    // What the style adds to a text's width, and a cell's height, in m_font.
    mutable std::optional<QSize> m_margins;
};

} // namespace explorer
