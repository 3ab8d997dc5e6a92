#include "targetlabelsitem.h"
#include "chartparts.h"

#include <QChart>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace explorer {

TargetLabelsItem::TargetLabelsItem(QChart *chart) : QGraphicsItem(chart), m_chart(chart)
{
    // Above the curves and the dots.
    setZValue(95);
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [this] { updateGeometry(); });
}

void TargetLabelsItem::setLabels(std::vector<Label> labels, const QAbstractSeries *series)
{
    m_labels = std::move(labels);
    m_series = const_cast<QAbstractSeries *>(series);
    updateGeometry();
}

void TargetLabelsItem::setFont(const QFont &font)
{
    const QFont sized = screenFont(font);
    if (sized == m_font)
        return;
    m_font = sized;
    updateGeometry();
}

void TargetLabelsItem::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

std::vector<std::pair<QString, QRectF>> TargetLabelsItem::placed() const
{
    std::vector<std::pair<QString, QRectF>> labels;
    for (std::size_t i = 0; i < m_rects.size(); ++i)
        labels.emplace_back(m_labels[i].text, m_rects[i]);
    return labels;
}

void TargetLabelsItem::updateGeometry()
{
    prepareGeometryChange();
    m_rects.clear();
    m_bounds = QRectF();
    if (!m_series) {
        update();
        return;
    }
    QAbstractSeries *series = m_series;
    const QRectF area = m_chart->plotArea();
    const QFontMetricsF metrics(m_font);
    for (const Label &label : m_labels) {
        const double width = metrics.horizontalAdvance(label.text);
        const double half = width / 2 + 2;
        const QPointF dot = m_chart->mapToPosition(label.dot, series);
        // Above its dot and the labels before it, and not beyond the plot's sides.
        const double x = area.width() > 2 * half
            ? std::clamp(dot.x(), area.left() + half, area.right() - half)
            : dot.x();
        // Clear of the dot, which is 9 pixels wide.
        const double bottom = dot.y() - 5 - label.level * (metrics.height() + 1);
        const QRectF rect(x - width / 2, bottom - metrics.height(), width, metrics.height());
        m_rects.push_back(rect);
        m_bounds = m_bounds.united(rect);
    }
    update();
}

QRectF TargetLabelsItem::boundingRect() const
{
    return m_bounds;
}

void TargetLabelsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setFont(m_font);
    painter->setPen(m_colour);
    for (std::size_t i = 0; i < m_rects.size(); ++i)
        painter->drawText(m_rects[i], Qt::AlignCenter, m_labels[i].text);
}

} // namespace explorer
