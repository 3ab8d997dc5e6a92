#pragma once

// The labels of the logarithmic axes' ticks, written compactly (1, 10, 100, 1000, 10⁴, 10⁻⁶), and
// beside each tick of chances below 1 its odds, "1 in 10⁶", inside the plot just above the tick's
// grid line: an item that places itself wherever the plot area and the axes' ranges go. Qt Charts
// writes a label only by a printf format, which has no superscripts.

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QLogValueAxis>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <utility>
#include <vector>

class QChart;

namespace explorer {

class LogTicksItem : public QGraphicsItem
{
public:
    // Draws on chart, which owns it, and follows its plot area.
    explicit LogTicksItem(QChart *chart);

    // Labels the ticks of the logarithmic axes given, horizontal and vertical, and gives the
    // vertical one's odds where it holds chances; an axis left out has none.
    void setAxes(QLogValueAxis *horizontal, QLogValueAxis *vertical, bool chances);
    void setFont(const QFont &font);
    void setColour(const QColor &colour);
    // Returns each text and where it stands, in the chart's coordinates.
    std::vector<std::pair<QString, QRectF>> placed() const;
    // Places the texts where the plot area and the axes' ticks now are.
    void updateGeometry();

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    struct Text
    {
        QString text;
        QRectF rect;
        Qt::Alignment alignment;
    };

    void follow(QLogValueAxis *axis);
    void place(const QLogValueAxis *axis, bool horizontal);

    QChart *m_chart;
    // The axes, which the chart deletes when it changes its axes.
    QPointer<QLogValueAxis> m_horizontal;
    QPointer<QLogValueAxis> m_vertical;
    bool m_chances = false;
    QFont m_font;
    QColor m_colour;
    std::vector<Text> m_texts;
    QRectF m_bounds;
};

} // namespace explorer
