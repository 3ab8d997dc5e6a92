#pragma once

// The texts a chart's items show, for the explorer's tests of the chart and of the window.

#include <QGraphicsItem>
#include <QGraphicsTextItem>
#include <QList>
#include <QPair>
#include <QRectF>
#include <QString>

// Returns the texts that the chart's items show, Qt Charts' own labels and titles among them,
// with where each stands: those in a transparent colour are not shown.
inline QList<QPair<QString, QRectF>> shownTexts(const QGraphicsItem *chart)
{
    QList<QPair<QString, QRectF>> texts;
    QList<QGraphicsItem *> items = chart->childItems();
    while (!items.isEmpty()) {
        QGraphicsItem *item = items.takeLast();
        items += item->childItems();
        if (auto *text = dynamic_cast<QGraphicsTextItem *>(item);
            text && item->isVisible() && text->defaultTextColor().alpha() > 0)
            texts.append({text->toPlainText(), item->mapRectToScene(item->boundingRect())});
    }
    return texts;
}
