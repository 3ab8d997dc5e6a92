#pragma once

// The intervals of what rooms of each group size measured, drawn as error bars on a chart: an
// item that places itself wherever the chart's plot area goes, as a callout follows its point.

#include "rooms.h"

#include <QAbstractSeries>
#include <QColor>
#include <QGraphicsPathItem>
#include <QPointer>

#include <vector>

class QChart;

namespace explorer {

class IntervalsItem : public QGraphicsPathItem
{
public:
    // Draws on chart, which owns it, and follows its plot area.
    explicit IntervalsItem(QChart *chart);

    // Draws the intervals of points against series' axes, on a logarithmic axis of values too
    // (an interval from 0 down to a tenth of its mean, and none for a mean of 0), in colour;
    // no series draws none.
    void setIntervals(const std::vector<simulation::SimulatedSize> &points,
                      const QAbstractSeries *series, bool logValues, const QColor &colour);
    // Places the intervals where the plot area now puts their points.
    void updateGeometry();

private:
    QChart *m_chart;
    std::vector<simulation::SimulatedSize> m_points;
    // The series the points are placed against, which the chart may delete before it hands a
    // new one.
    QPointer<QAbstractSeries> m_series;
    bool m_logValues = false;
};

} // namespace explorer
