/*
 * Rebuilds the whole error chart on each call of showErrors: the old series and axes go, each
 * error column becomes a series, and the pens wait in a list until the theme has been applied. The
 * view remembers its last arguments, so that a palette change can run the same path again. It
 * holds the table by address only, so the caller must keep that table alive and in place for as
 * long as such a redraw can happen.
 */
#include "errorchartview.h"

#include "chartparts.h"

#include <QEvent>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>

namespace explorer {

ErrorChartView::ErrorChartView(QWidget *parent) : QChartView(parent)
{
    chart()->legend()->setAlignment(Qt::AlignBottom);
    chart()->legend()->setShowToolTips(true);
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(160);
    setAccessibleName(tr("Errors of the approximations"));
}

void ErrorChartView::changeEvent(QEvent *event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_table)
        showErrors(*m_table, m_xs, m_logAxis);
}

void ErrorChartView::showErrors(const calculator::Table &table, const std::vector<double> &xs,
                                bool logAxis)
{
    using namespace explorer;
    m_table = &table;
    m_xs = xs;
    m_logAxis = logAxis;
    chart()->removeAllSeries();
    // axes() returns a list of its own, so removing axes does not disturb the loop; removeAxis
    // gives up ownership, hence the delete.
    for (QAbstractAxis *axis : chart()->axes())
        chart()->removeAxis(axis), delete axis;
    using Kind = calculator::Table::Kind;
    const bool wanted = std::any_of(table.roles.begin(), table.roles.end(),
                                    [](const auto &role) { return role.kind == Kind::Error; }) &&
        !table.rows.empty();
    setVisible(wanted);
    if (!wanted)
        return;
    const bool dark = isDark(palette());
    double lowest = 0;
    double highest = 0;
    std::size_t model = 0;
    QColor colour;
    std::vector<QPen> pens;
    for (std::size_t column = 1; column < table.header.size(); ++column) {
        const std::string &name = table.header[column];
        // The colour carries over from the last exact column, so a model's exact column must come
        // before its errors: exact, error, error, exact, error draws two lines in the first colour
        // and one in the second.
        if (table.roles[column].kind == Kind::Exact) {
            colour = lineColour(model++, dark);
            continue;
        }
        if (table.roles[column].kind != Kind::Error)
            continue;
        const Curve curve = curveOf(table, column, xs, logAxis);
        highest = std::max(highest, curve.highest);
        lowest = std::min(lowest, curve.lowest);
        auto *series = new QLineSeries;
        series->setName(QString::fromStdString(name));
        series->replace(curve.points);
        chart()->addSeries(series);
        QPen pen(colour);
        pen.setWidthF(1.5);
        pen.setStyle(formulaStyle(table.roles, column));
        // One pen goes in for each series added to the emptied chart, so the two lists match by
        // index below.
        pens.push_back(pen);
    }
    QAbstractAxis *xAxis = groupSizeAxis(logAxis);
    const double xLow = logAxis ? std::max(xs.front(), 1.0) : xs.front();
    setGroupSizes(xAxis, xLow, xs.back());
    auto *yAxis = new QValueAxis;
    // Both bounds start at 0, so 0 stays in range; where no error departs from it, the range is 0
    // to 1e-9 rather than empty.
    yAxis->setRange(lowest, highest > lowest ? highest : lowest + 1e-9);
    yAxis->setTitleText(tr("error"));
    chart()->addAxis(xAxis, Qt::AlignBottom);
    chart()->addAxis(yAxis, Qt::AlignLeft);
    applyPalette(chart(), palette());
    // After the theme, which gives series colours of its own.
    const QList<QAbstractSeries *> series = chart()->series();
    for (qsizetype i = 0; i < series.size(); ++i) {
        series[i]->attachAxis(xAxis);
        series[i]->attachAxis(yAxis);
        static_cast<QLineSeries *>(series[i])->setPen(pens[std::size_t(i)]);
    }
}

} // namespace explorer
