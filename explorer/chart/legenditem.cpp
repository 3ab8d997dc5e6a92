/*
 * Copies names, pens and brushes from the markers of the chart's own legend, wraps them into
 * centred rows at the chart's foot, and paints them from that copy. layOut does all the measuring
 * and fills the entries and bounds that paint, placed and boundingRect read. Nothing here listens
 * to the chart, so layOut has to be called again after a change of series, pens, font or chart
 * size. Its result tells the caller how much height the rows need.
 */
#include "legenditem.h"
#include "chartparts.h"

#include <QChart>
#include <QFontMetricsF>
#include <QLegend>
#include <QLegendMarker>
#include <QPainter>
#include <QScatterSeries>
#include <QXYSeries>

#include <algorithm>

namespace explorer {

namespace {

// Returns the width of an entry's stroke, for text of the given height: long enough to show a
// dash's pattern, however large the text.
double strokeWidth(double height)
{
    // Text 16 high gets a stroke of 32; from a height of 18 on, the stroke stays at 36.
    return std::min(2 * height, 36.0);
}

} // namespace

LegendItem::LegendItem(QChart *chart) : QGraphicsItem(chart), m_chart(chart)
{
    setZValue(95);
}

double LegendItem::layOut()
{
    // The scene must hear of the change while boundingRect still returns the old bounds, or it
    // could leave traces of the old rows.
    prepareGeometryChange();
    m_entries.clear();
    m_bounds = QRectF();
    for (QLegendMarker *marker : m_chart->legend()->markers()) {
        // Qt hides the entries its own legend has no room for: the series say which to leave out.
        if (!marker->series() || marker->series()->property(kLeftOut).toBool())
            continue;
        Entry entry;
        entry.name = marker->label();
        if (auto *dots = qobject_cast<QScatterSeries *>(marker->series())) {
            entry.line = false;
            entry.brush = QBrush(dots->color());
            entry.pen = QPen(dots->borderColor());
        } else if (auto *line = qobject_cast<QXYSeries *>(marker->series())) {
            entry.pen = line->pen();
        } else {
            entry.line = false;
            entry.brush = marker->brush();
        }
        m_entries.push_back(std::move(entry));
    }
    // paint builds its font in the same way; the two must agree, or the names would not fit the
    // widths measured here.
    const QFontMetricsF metrics(screenFont(m_chart->legend()->font()));
    const double height = metrics.height();
    const double sample = strokeWidth(height);
    const double gap = height;
    const QRectF chart = m_chart->rect();
    const double left = chart.left() + gap;
    const double width = std::max(1.0, chart.width() - 2 * gap);
    // Rows filled from the left, then each centred.
    std::vector<std::vector<std::size_t>> rows(1);
    // The width of the current row so far, without a gap at its end. With a width of 300, a gap of
    // 16 and entries of 120, two entries use 256; a third would need 392, so it starts a new row
    // at 120. An entry wider than the chart still gets a row, as an empty row takes any entry.
    double used = 0;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const double wide = sample + height / 2 + metrics.horizontalAdvance(m_entries[i].name);
        m_entries[i].rect.setSize({wide, height});
        const double needed = rows.back().empty() ? wide : used + gap + wide;
        if (!rows.back().empty() && needed > width) {
            rows.emplace_back();
            used = wide;
        } else {
            used = needed;
        }
        rows.back().push_back(i);
    }
    if (m_entries.empty())
        return 0;
    const double rowsHeight = double(rows.size()) * height * 1.2;
    double y = chart.bottom() - gap / 2 - rowsHeight;
    for (const std::vector<std::size_t> &row : rows) {
        // Starting at minus one gap cancels the gap added before the first entry, so two entries
        // of 120 with a gap of 16 come to 256. In a width of 300 that row is then shifted right by
        // 22; a row too wide starts at the left margin.
        double across = -gap;
        for (const std::size_t i : row)
            across += gap + m_entries[i].rect.width();
        double x = left + std::max(0.0, (width - across) / 2);
        for (const std::size_t i : row) {
            m_entries[i].rect.moveTopLeft({x, y});
            m_bounds = m_bounds.united(m_entries[i].rect);
            x += m_entries[i].rect.width() + gap;
        }
        y += height * 1.2;
    }
    update();
    return rowsHeight;
}

std::vector<std::pair<QString, QRectF>> LegendItem::placed() const
{
    std::vector<std::pair<QString, QRectF>> entries;
    for (const Entry &entry : m_entries)
        entries.emplace_back(entry.name, entry.rect);
    return entries;
}

QRectF LegendItem::boundingRect() const
{
    return m_bounds;
}

void LegendItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QFont font = screenFont(m_chart->legend()->font());
    const QFontMetricsF metrics(font);
    const double height = metrics.height();
    painter->setFont(font);
    for (const Entry &entry : m_entries) {
        const QRectF sample(entry.rect.left(), entry.rect.top(), strokeWidth(height), height);
        if (entry.line) {
            QPen pen = entry.pen;
            // Thin lines are drawn at least 2 wide here, so that their colour and pattern show in
            // a short stroke.
            pen.setWidthF(std::max(2.0, pen.widthF()));
            painter->setPen(pen);
            painter->drawLine(QPointF(sample.left(), sample.center().y()),
                              QPointF(sample.right(), sample.center().y()));
        } else {
            painter->setPen(entry.pen);
            painter->setBrush(entry.brush);
            const double side = height * 0.6;
            painter->drawEllipse(
                QRectF(sample.center().x() - side / 2, sample.center().y() - side / 2, side, side));
            painter->setBrush(Qt::NoBrush);
        }
        painter->setPen(m_chart->legend()->labelColor());
        // What remains of the entry after its stroke and half a line's height is exactly the
        // name's advance measured in layOut.
        painter->drawText(QRectF(sample.right() + height / 2, entry.rect.top(),
                                 entry.rect.right() - sample.right() - height / 2, height),
                          Qt::AlignLeft | Qt::AlignVCenter, entry.name);
    }
}

} // namespace explorer
