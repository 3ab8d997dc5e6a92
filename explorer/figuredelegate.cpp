/*
 * Paints a table cell by one of two routes: an ordinary cell gets its single line of text drawn
 * straight onto the painter, and a cell with a selection, focus, background or decoration goes to
 * the base class.
 */
#include "figuredelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

void FigureDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const bool plain = !(item.state & (QStyle::State_Selected | QStyle::State_HasFocus)) &&
        !(item.features &
          (QStyleOptionViewItem::Alternate | QStyleOptionViewItem::HasDecoration |
           QStyleOptionViewItem::HasCheckIndicator)) &&
        item.backgroundBrush.style() == Qt::NoBrush;
    if (!plain) {
        // The untouched option is passed on, since the base class fills in its own copy from the
        // index.
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Where the style puts an item's text: inside the focus frame's margin.
    const QStyle *style = item.widget ? item.widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    const QRect rect = item.rect.adjusted(margin, 0, -margin, 0);
    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
        : item.state & QStyle::State_Active                                  ? QPalette::Active
                                                                             : QPalette::Inactive;
    // A column made narrower than its figures shows that it cuts them.
    QString text = item.text;
    int width = item.fontMetrics.horizontalAdvance(text);
    if (width > rect.width()) {
        text = item.fontMetrics.elidedText(text, Qt::ElideRight, rect.width());
        // Measured again because the alignment below needs the width of the shortened text; the
        // old width would misplace figures aligned to the right.
        width = item.fontMetrics.horizontalAdvance(text);
    }
    // Placed as the style places a line of text, on its baseline.
    const QRect line = QStyle::alignedRect(item.direction, item.displayAlignment,
                                           QSize(width, item.fontMetrics.height()), rect);
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(group, QPalette::Text));
    // Intersecting keeps a clip the view has already set, and restore() brings it back along with
    // the font and pen.
    painter->setClipRect(rect, Qt::IntersectClip);
    // This overload takes the baseline's left end, hence the ascent added to the line's top.
    painter->drawText(QPointF(line.left(), line.top() + item.fontMetrics.ascent()), text);
    painter->restore();
}
