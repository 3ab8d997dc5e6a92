/*
 * Stands text labels near points of a Qt chart and draws them. New labels, a new font or a moved
 * plot area all lead to updateGeometry(), which turns each dot's value into a position, has
 * place() look for a free spot and stores the outcome in m_rects and m_texts, two lists of equal
 * length that paint() and placed() read by index. Labels are placed in the order given and avoid
 * those already in m_rects, so an earlier label has the first choice of spots. New obstacles count
 * from the next such pass.
 */
#include "targetlabelsitem.h"
#include "chartparts.h"

#include <QChart>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace explorer {

TargetLabelsItem::TargetLabelsItem(QChart *chart) : QGraphicsItem(chart), m_chart(chart)
{
    // Above the curves and the dots.
    setZValue(95);
    // A QGraphicsItem is no QObject, so the chart serves as the connection's context. The lambda
    // keeps this, so the item has to live as long as the chart can send the signal.
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [this] { updateGeometry(); });
}

void TargetLabelsItem::setLabels(std::vector<Label> labels, const QAbstractSeries *series)
{
    m_labels = std::move(labels);
    // The cast is needed because mapToPosition() takes a series that is not const. The QPointer
    // turns null when the series is deleted, and the next updateGeometry() then shows no labels.
    m_series = const_cast<QAbstractSeries *>(series);
    updateGeometry();
}

void TargetLabelsItem::setFont(const QFont &font)
{
    const QFont sized = screenFont(font);
    // Compared after screenFont(), since m_font holds its result and not the font passed in.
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
        labels.emplace_back(m_texts[i], m_rects[i]);
    return labels;
}

void TargetLabelsItem::updateGeometry()
{
    // Qt wants this call before boundingRect() changes, so it precedes the reset of m_bounds;
    // called later, the scene could leave the old labels on the screen.
    prepareGeometryChange();
    m_rects.clear();
    m_texts.clear();
    m_bounds = QRectF();
    if (!m_series) {
        update();
        return;
    }
    QAbstractSeries *series = m_series;
    const QRectF area = m_chart->plotArea();
    const QFontMetricsF metrics(m_font);
    const double line = metrics.height();
    m_avoided.clear();
    // With a mark at (50, 100), a text 30 wide and a line of 14, the two boxes kept free are x 44
    // to 56, y 94 to 106, and x 35 to 65, y 80 to 94.
    for (const Label &obstacle : m_obstacles) {
        // The mark, 10 pixels wide, and its label centred above it.
        const QPointF at = m_chart->mapToPosition(obstacle.dot, series);
        const double width = metrics.horizontalAdvance(obstacle.text);
        m_avoided.emplace_back(at.x() - 6, at.y() - 6, 12, 12);
        m_avoided.emplace_back(at.x() - width / 2, at.y() - 6 - line, width, line);
    }
    for (const Label &label : m_labels) {
        const QPointF dot = m_chart->mapToPosition(label.dot, series);
        // The whole label where the plot has room for it, else the group size alone.
        std::optional<std::pair<QString, QRectF>> placed = place(label.text, dot, metrics);
        if (!placed && !label.shortText.isEmpty())
            placed = place(label.shortText, dot, metrics);
        // Neither text found room, so the shorter one is put just above the dot all the same, held
        // within the plot's top and bottom only; here it may cover other labels or pass the sides.
        if (!placed) {
            const QString text = label.shortText.isEmpty() ? label.text : label.shortText;
            const double width = metrics.horizontalAdvance(text);
            const double top =
                std::max(area.top(), std::min(dot.y() - 5 - line, area.bottom() - line));
            placed = {text, QRectF(dot.x() - width / 2, top, width, line)};
        }
        m_rects.push_back(placed->second);
        m_texts.push_back(placed->first);
        m_bounds = m_bounds.united(placed->second);
    }
    update();
}

std::optional<std::pair<QString, QRectF>>
TargetLabelsItem::place(const QString &whole, const QPointF &dot,
                        const QFontMetricsF &metrics) const
{
    const QRectF area = m_chart->plotArea();
    const double line = metrics.height();
    // A label wider than the plot breaks after its years' commas.
    const QString text = wrapped(whole, metrics, area.width() - 4);
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    double width = 0;
    for (const QString &part : text.split(QLatin1Char('\n')))
        width = std::max(width, metrics.horizontalAdvance(part));
    const double height = lines * line;
    // Two pixels of margin a side: in a plot from 0 to 300, a text 56 wide has half 30, so a dot
    // at 10 gives x 30 and left 2. The width test below also keeps std::clamp's lower bound under
    // its upper one, which it requires.
    const double half = width / 2 + 2;
    // Not beyond the plot's sides.
    const double x = area.width() > 2 * half
        ? std::clamp(dot.x(), area.left() + half, area.right() - half)
        : dot.x();
    // Clear of the dot, which is 9 pixels wide, and of the labels placed before it: above the
    // dot, a line higher each time one is in the way, else below it likewise, and within the
    // plot, whose top is the chart's title's edge.
    const double left = x - width / 2;
    // True where a label with this top fits the plot and overlaps nothing; rectangles that merely
    // share an edge do not count as overlapping.
    const auto clear = [&](double top) {
        const QRectF rect(left, top, width, height);
        return top >= area.top() && top + height <= area.bottom() + 1 &&
            rect.left() >= area.left() - 1 && rect.right() <= area.right() + 1 &&
            std::none_of(m_rects.begin(), m_rects.end(),
                         [&](const QRectF &placed) { return placed.intersects(rect); }) &&
            std::none_of(m_avoided.begin(), m_avoided.end(),
                         [&](const QRectF &mark) { return mark.intersects(rect); });
    };
    // For a dot at y 100, a line of 14 and a one-line label, the tops tried are 81, 66, 51 and so
    // on, then 105, 120, 135 below. The step is one line even for a label of several.
    for (int level = 0; level < 12; ++level) {
        if (const double above = dot.y() - 5 - level * (line + 1) - height; clear(above))
            return std::pair {text, QRectF(left, above, width, height)};
    }
    for (int level = 0; level < 12; ++level) {
        if (const double below = dot.y() + 5 + level * (line + 1); clear(below))
            return std::pair {text, QRectF(left, below, width, height)};
    }
    return std::nullopt;
}

QString TargetLabelsItem::wrapped(const QString &text, const QFontMetricsF &metrics, double width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    QStringList lines;
    QString current;
    for (const QString &part : text.split(QLatin1String(", "))) {
        const QString longer = current.isEmpty() ? part : current + QLatin1String(", ") + part;
        // The comma that would end the line is measured too. A part wider than width on its own
        // still gets a line, as an empty current is never broken off.
        if (!current.isEmpty() && metrics.horizontalAdvance(longer + QLatin1Char(',')) > width) {
            lines << current + QLatin1Char(',');
            current = part;
        } else {
            current = longer;
        }
    }
    lines << current;
    return lines.join(QLatin1Char('\n'));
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
        painter->drawText(m_rects[i], Qt::AlignCenter, m_texts[i]);
}

} // namespace explorer
