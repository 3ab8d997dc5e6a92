/*
 * Turns the ranges and bases of up to two logarithmic axes into a list of placed texts, which
 * paint then draws without further measuring. A change of plot area, axis range, base or font
 * leads to updateGeometry, which rebuilds the whole list through place and unites the rectangles
 * into the item's bounds. A change of colour only repaints. The tick positions are worked out here
 * from the axis's range and base, not asked of Qt Charts.
 */
#include "logticksitem.h"
#include "chartparts.h"

#include <QChart>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace explorer {

LogTicksItem::LogTicksItem(QChart *chart) : QGraphicsItem(chart), m_chart(chart)
{
    // Above the curves, which the odds inside the plot would otherwise hide behind, and below the
    // target's labels.
    setZValue(90);
    // The item is no QObject, so the chart serves as the connection's context; the captured
    // pointer holds because the item is the chart's child.
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [this] { updateGeometry(); });
}

void LogTicksItem::follow(QLogValueAxis *axis)
{
    if (!axis)
        return;
    const auto again = [this] { updateGeometry(); };
    QObject::connect(axis, &QLogValueAxis::rangeChanged, m_chart, again);
    QObject::connect(axis, &QLogValueAxis::baseChanged, m_chart, again);
}

void LogTicksItem::setAxes(QLogValueAxis *horizontal, QLogValueAxis *vertical, bool chances)
{
    m_chances = chances;
    // Only an axis not already held is connected, so repeated calls with the same axes do not
    // stack up connections. A deleted axis leaves its QPointer null, so a new one counts as
    // different even at the same address.
    if (m_horizontal != horizontal)
        follow(m_horizontal = horizontal);
    if (m_vertical != vertical)
        follow(m_vertical = vertical);
    updateGeometry();
}

void LogTicksItem::setFont(const QFont &font)
{
    const QFont sized = screenFont(font);
    if (sized == m_font)
        return;
    m_font = sized;
    updateGeometry();
}

void LogTicksItem::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

std::vector<std::pair<QString, QRectF>> LogTicksItem::placed() const
{
    std::vector<std::pair<QString, QRectF>> texts;
    for (const Text &text : m_texts)
        texts.emplace_back(text.text, text.rect);
    return texts;
}

void LogTicksItem::updateGeometry()
{
    // Must come before m_bounds changes, since the scene still needs the old area to clear it.
    prepareGeometryChange();
    m_texts.clear();
    m_bounds = QRectF();
    place(m_horizontal, true);
    place(m_vertical, false);
    for (const Text &text : m_texts)
        m_bounds = m_bounds.united(text.rect);
    update();
}

void LogTicksItem::place(const QLogValueAxis *axis, bool horizontal)
{
    // Without these checks the logarithms could be undefined, or the divisions by the step and by
    // the range's length could be by zero.
    if (!axis || axis->min() <= 0 || axis->max() <= axis->min() || axis->base() <= 1)
        return;
    const QRectF area = m_chart->plotArea();
    const QFontMetricsF metrics(m_font);
    const double low = std::log10(axis->min());
    const double high = std::log10(axis->max());
    // The base is taken as a power of ten, as thinLogTicks sets it: 1000 gives a step of 3. A
    // range of 10⁻⁶ to 1 then has k from -2 to 0, so ticks at exponents -6, -3 and 0. The loop's
    // 1e-9 keeps a tick at either end that rounding would push just outside.
    const int step = int(std::lround(std::log10(axis->base())));
    // The axis's ticks: the powers of its base within its range.
    for (int k = int(std::ceil(low / step - 1e-9)); double(k) * step <= high + 1e-9; ++k) {
        const int exponent = k * step;
        const QString label = powerOfTen(exponent);
        const double width = metrics.horizontalAdvance(label);
        // The tick's place along the axis, from 0 at its low end to 1 at its high end: exponent -3
        // between -6 and 0 gives 0.5.
        const double share = (exponent - low) / (high - low);
        if (horizontal) {
            // Centred below its tick, but not out past the plot's left edge, where the lowest
            // label of the chances stands.
            const double x = area.left() + share * area.width();
            const double left = std::max(x - width / 2, area.left());
            m_texts.push_back(
                {label, QRectF(left, area.bottom() + 4, width, metrics.height()), Qt::AlignCenter});
            continue;
        }
        const double y = area.bottom() - share * area.height();
        m_texts.push_back(
            {label,
             QRectF(area.left() - 6 - width, y - metrics.height() / 2, width, metrics.height()),
             Qt::AlignRight | Qt::AlignVCenter});
        if (exponent >= 0 || !m_chances)
            continue;
        // Odds up to 10,000 are written out in the locale's digits, so 10⁻³ reads as 1 in 1,000,
        // and rarer ones as a power, so 10⁻⁶ reads as 1 in 10⁶.
        const QString odds = -exponent <= 4
            ? QLocale().toString(std::llround(std::pow(10.0, -exponent)))
            : powerOfTen(-exponent);
        const QString text =
            QCoreApplication::translate("explorer::LogTicksItem", "1 in %1").arg(odds);
        // The rectangle's lower edge lies on the tick's grid line, so the text stands on the line
        // rather than across it.
        const QRectF rect(area.left() + 4, y - metrics.height(), metrics.horizontalAdvance(text),
                          metrics.height());
        // Odds that would stand above the plot are left out.
        if (rect.top() >= area.top())
            m_texts.push_back({text, rect, Qt::AlignLeft | Qt::AlignVCenter});
    }
}

QRectF LogTicksItem::boundingRect() const
{
    return m_bounds;
}

void LogTicksItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setFont(m_font);
    QColor behind = m_chart->backgroundBrush().color();
    // Partly transparent, so that a curve behind the odds is dimmed but not cut. The axis labels
    // are centred outside the plot area and get no such backing.
    behind.setAlpha(200);
    for (const Text &text : m_texts) {
        // The odds stand inside the plot, where a curve may pass behind them.
        if (m_chart->plotArea().contains(text.rect.center()))
            painter->fillRect(text.rect.adjusted(-2, 0, 2, 0), behind);
        painter->setPen(m_colour);
        painter->drawText(text.rect, int(text.alignment), text.text);
    }
}

} // namespace explorer
