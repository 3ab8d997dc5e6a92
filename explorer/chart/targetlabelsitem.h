#pragma once

// The labels of the target's groups, "365: 23", each above its dot on the target line: an item
// that places itself wherever the chart's plot area goes, as a callout follows its point. A label
// close to the one before it stands a line higher, one that would reach above the plot stands
// below its dot, none reaches beyond the plot's sides, and one wider than the plot breaks into
// lines after its years' commas.

#include <QAbstractSeries>
#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QChart;
class QFontMetricsF;

namespace explorer {

class TargetLabelsItem : public QGraphicsItem
{
public:
    // A label: its text, its dot's value, and the text it shortens to where the plot has no room
    // for the whole one (the group size alone).
    struct Label
    {
        QString text;
        QPointF dot;
        QString shortText;
    };

    // Draws on chart, which owns it, and follows its plot area.
    explicit TargetLabelsItem(QChart *chart);

    // Shows labels, their dots placed against series' axes; no series shows none.
    void setLabels(std::vector<Label> labels, const QAbstractSeries *series);
    // Takes marks with labels of their own that the labels keep clear of, each a point and its
    // label above it, as Qt Charts writes a point's label; placed when the labels are next set.
    void setObstacles(std::vector<Label> obstacles) { m_obstacles = std::move(obstacles); }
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
    std::vector<Label> m_obstacles;
    std::vector<QRectF> m_avoided; // where the obstacles stand
    // The series the points are placed against, which the chart may delete before it hands a
    // new one.
    QPointer<QAbstractSeries> m_series;
    QFont m_font;
    QColor m_colour;
    // Returns text, broken into lines where it is wider than the plot, and where it stands clear
    // of the dot and the labels placed so far within the plot; nothing where there is no room.
    std::optional<std::pair<QString, QRectF>> place(const QString &text, const QPointF &dot,
                                                    const QFontMetricsF &metrics) const;
    // Returns text broken into lines after its commas where it is wider than width.
    static QString wrapped(const QString &text, const QFontMetricsF &metrics, double width);

    std::vector<QRectF> m_rects; // where each label stands
    std::vector<QString> m_texts; // and its text, in lines
    QRectF m_bounds;
};

} // namespace explorer
