#pragma once

// The labels of the target's groups, "365: 23", each above its dot on the target line: an item
// that places itself wherever the chart's plot area goes, as a callout follows its point. A label
// close to the one before it stands a line higher, and none reaches beyond the plot's sides.

#include <QColor>
#include <QFont>
#include <QAbstractSeries>
#include <QGraphicsItem>
#include <QPointer>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <utility>
#include <vector>

class QChart;

namespace explorer {

class TargetLabelsItem : public QGraphicsItem
{
public:
    // A label: its text, its dot's value, and how many labels close by stand below it.
    struct Label
    {
        QString text;
        QPointF dot;
        int level = 0;
    };

    // Draws on chart, which owns it, and follows its plot area.
    explicit TargetLabelsItem(QChart *chart);

    // Shows labels, their dots placed against series' axes; no series shows none.
    void setLabels(std::vector<Label> labels, const QAbstractSeries *series);
    void setFont(const QFont &font);
    void setColour(const QColor &colour);
    // Returns each label's text and where it stands, in the chart's coordinates.
    std::vector<std::pair<QString, QRectF>> placed() const;
    // Places the labels where the plot area now puts their dots.
    void updateGeometry();

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QChart *m_chart;
    std::vector<Label> m_labels;
    // The series the points are placed against, which the chart may delete before it hands a
    // new one.
    QPointer<QAbstractSeries> m_series;
    QFont m_font;
    QColor m_colour;
    std::vector<QRectF> m_rects; // where each label stands
    QRectF m_bounds;
};

} // namespace explorer
