/*
 * Paints and measures table cells from a cache of laid-out texts, falling back to
 * QStyledItemDelegate for cells that are more than plain text. Both paint() and sizeHint() get
 * their layouts from laidOut(), which keeps them for one font at a time. The cache and the margins
 * are mutable because the delegate's interface is const; a change of font discards both.
 */
#include "figuredelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QtMath>

namespace explorer {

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
        // The base class gets the untouched option, as it fills in its own copy from the index.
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
    const QStaticText &whole = laidOut(item.text, item.font);
    // Stays null while the text fits, which selects the drawing call below. A text 80 wide in a
    // rect of 60 is cut, and the width measured again so that alignment uses what is really drawn.
    QString elided;
    int width = qRound(whole.size().width());
    if (width > rect.width()) {
        elided = item.fontMetrics.elidedText(item.text, Qt::ElideRight, rect.width());
        width = item.fontMetrics.horizontalAdvance(elided);
    }
    // Placed as the style places a line of text.
    const QRect line = QStyle::alignedRect(item.direction, item.displayAlignment,
                                           QSize(width, item.fontMetrics.height()), rect);
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(group, QPalette::Text));
    // Intersecting keeps whatever clip the painter already had, where replacing it could let text
    // spill outside.
    painter->setClipRect(rect, Qt::IntersectClip);
    // drawStaticText() takes the top left corner, drawText() the baseline, hence the added ascent.
    if (elided.isNull())
        painter->drawStaticText(line.topLeft(), whole);
    else
        painter->drawText(QPointF(line.left(), line.top() + item.fontMetrics.ascent()), elided);
    painter->restore();
}

QSize FigureDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    if (item.features &
            (QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator |
             QStyleOptionViewItem::WrapText) ||
        index.data(Qt::SizeHintRole).isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    // Must come before m_margins is tested, since laidOut() resets the margins when the font has
    // changed.
    const int width = qCeil(laidOut(item.text, item.font).size().width());
    // Taken once per font. If the style answers 58 by 20 for a text 50 wide, the margins are 8 by
    // 20, and a text 70 wide then gets 78 by 20 without asking the style.
    if (!m_margins)
        m_margins = QStyledItemDelegate::sizeHint(option, index) - QSize(width, 0);
    return QSize(width + m_margins->width(), m_margins->height());
}

// The reference points into m_texts, so it holds only until the next call, which may clear or
// rehash the table.
const QStaticText &FigureDelegate::laidOut(const QString &text, const QFont &font) const
{
    // A table's worth of texts, a few times over; a new font lays them all out again.
    constexpr qsizetype kMostKept = 20000;
    // Tested before inserting, so the table reaches 20001 texts at most before it is emptied.
    // Emptying it for size alone keeps the margins, which depend on the font.
    if (font != m_font || m_texts.size() > kMostKept) {
        if (font != m_font)
            m_margins.reset();
        m_texts.clear();
        m_font = font;
    }
    auto kept = m_texts.find(text);
    if (kept == m_texts.end()) {
        QStaticText laid(text);
        // Keeps Qt from guessing that a text with markup characters is rich text.
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), font);
        kept = m_texts.insert(text, laid);
    }
    return *kept;
}

} // namespace explorer
