#include "explorerstyle.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyleOption>

namespace explorer {

QIcon ExplorerStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                  const QWidget *widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // Two chevrons, pointing right (or down), in the text's colour.
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QGuiApplication::palette().color(QPalette::WindowText));
    pen.setWidthF(1.5);
    painter.setPen(pen);
    if (icon == SP_ToolBarVerticalExtensionButton) {
        // Together these take (x, y) to (16 - y, x): the tip at (8, 8) stays, the arm's end at (4,
        // 4) goes to (12, 4). Without the shift, all would fall left of the picture.
        painter.translate(16, 0);
        painter.rotate(90);
    }
    for (const qreal x : {4.0, 9.0}) {
        painter.drawLine(QPointF(x, 4), QPointF(x + 4, 8));
        painter.drawLine(QPointF(x + 4, 8), QPointF(x, 12));
    }
    // Painting has to end before the icon takes the pixmap.
    painter.end();
    return QIcon(picture);
}

void ExplorerStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    if (element != PE_FrameGroupBox || baseStyle()->name() != QLatin1String("fusion")) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // As the Fusion style's picture draws it: a rounded frame a shade darker than the window,
    // on a fill a shade lighter.
    const QColor window = option->palette.color(QPalette::Window);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(window.darker(125));
    painter->setBrush(window.lightness() < 128 ? window.lighter(110) : window.darker(103));
    // Half a pixel in on each side, the one-wide line fills whole pixels and stays within the
    // rect.
    QRectF frame = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    // Below the title, where there is one.
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    // A rect that starts below 0 keeps its top, title or not.
    if (box && !box->title().isEmpty() && option->rect.top() <= 0)
        frame.setTop(frame.top() + option->fontMetrics.height());
    painter->drawRoundedRect(frame, 2, 2);
    painter->restore();
}

} // namespace explorer
