#pragma once

// The chart's legend in rows that wrap: each line's name beside a stroke of its pen (dashed or
// dotted where the line is), a marker's beside its dot, as many to a row as the chart's width
// holds, at the chart's foot. Qt Charts' own legend keeps to one row and shortens its names to
// fit it: it stays hidden, and gives this item its font, its colour and its entries, less the
// series marked to be left out.

#include <QBrush>
#include <QColor>
#include <QGraphicsItem>
#include <QPen>
#include <QRectF>
#include <QString>

#include <utility>
#include <vector>

class QChart;

namespace explorer {

class LegendItem : public QGraphicsItem
{
public:
    // The property that leaves a series out of the legend, where it is true.
    static constexpr const char *kLeftOut = "leftOutOfLegend";

    // Draws on chart, which owns it, at its foot.
    explicit LegendItem(QChart *chart);

    // Takes the entries the chart's legend would show, and lays them out across the chart's
    // width; returns the height their rows take.
    double layOut();
    // Returns each entry's name and where the entry stands, in the chart's coordinates.
    std::vector<std::pair<QString, QRectF>> placed() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    struct Entry
    {
        QString name;
        QPen pen; // a line's, where it is one
        QBrush brush; // a marker's dot, where it is one
        bool line = true;
        QRectF rect;
    };

    QChart *m_chart;
    std::vector<Entry> m_entries;
    QRectF m_bounds;
};

} // namespace explorer
