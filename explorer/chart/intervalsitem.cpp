#include "intervalsitem.h"

#include <QChart>
#include <QPainterPath>
#include <QPen>

namespace explorer {

IntervalsItem::IntervalsItem(QChart *chart) : QGraphicsPathItem(chart), m_chart(chart)
{
    // Above the curves, below the cursor.
    setZValue(90);
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [this] { updateGeometry(); });
}

void IntervalsItem::setIntervals(const std::vector<simulation::SimulatedSize> &points,
                                 const QAbstractSeries *series, bool logValues,
                                 const QColor &colour)
{
    m_points = points;
    m_series = const_cast<QAbstractSeries *>(series);
    m_logValues = logValues;
    // Lighter than the curves, which show through.
    QColor faint = colour;
    faint.setAlphaF(0.5f);
    QPen pen(faint);
    pen.setWidthF(1);
    setPen(pen);
    updateGeometry();
}

void IntervalsItem::updateGeometry()
{
    QPainterPath path;
    if (m_series) {
        QAbstractSeries *series = m_series;
        const QRectF area = m_chart->plotArea();
        const double tick = 3;
        for (const simulation::SimulatedSize &point : m_points) {
            if (m_logValues && point.mean <= 0)
                continue;
            // A logarithmic axis has no 0: an interval from 0 is drawn down to a tenth.
            const double lowest = m_logValues && point.low <= 0 ? point.mean / 10 : point.low;
            const QPointF low = m_chart->mapToPosition({point.people, lowest}, series);
            const QPointF high = m_chart->mapToPosition({point.people, point.high}, series);
            if (low.x() < area.left() - 0.5 || low.x() > area.right() + 0.5)
                continue;
            path.moveTo(low);
            path.lineTo(high);
            path.moveTo(low.x() - tick, low.y());
            path.lineTo(low.x() + tick, low.y());
            path.moveTo(high.x() - tick, high.y());
            path.lineTo(high.x() + tick, high.y());
        }
    }
    setPath(path);
    // An empty path painted to a PDF closes a path that was never begun.
    setVisible(!path.isEmpty());
}

} // namespace explorer
