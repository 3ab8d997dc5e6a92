#pragma once

// What the explorer's charts are drawn with: the lines' colours and the palette's, the points
// of a column of the calculator's table, and the axis of group sizes.

#include "calculator.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>

#include <cstddef>
#include <string>
#include <vector>

class QAbstractAxis;
class QChart;
class QLogValueAxis;
class QValueAxis;
class QPalette;
class QXYSeries;

namespace explorer {

// Hands series its points, unless it has them already: Qt Charts lays a series out again on each
// replace, and a change mostly leaves some lines as they were.
void setPoints(QXYSeries *series, const QList<QPointF> &points);

// The colours the models' lines take in turn.
inline constexpr std::size_t kLineColours = 6;
// Returns the colour of the line of the model-th model: Okabe and Ito's, which stay apart for the
// colour-blind too, in an order that reads on a light background, or on a dark one, and none of
// them the text's colour, which the target's line and the user's room are drawn in.
QColor lineColour(std::size_t model, bool dark);
// Returns the pen style of the model-th model's line: solid for the first six, then, as the
// colours come round again, dash-dotted, then dash-dot-dotted.
Qt::PenStyle lineStyle(std::size_t model);
// Returns whether palette is a dark one.
bool isDark(const QPalette &palette);
// Gives chart the palette's colours: its background, its texts and its grid.
void applyPalette(QChart *chart, const QPalette &palette);

// The points of one column of a table to draw, with the lowest and the highest value, from 0.
struct Curve
{
    QList<QPointF> points;
    double lowest = 0;
    double highest = 0;
};
// Returns the points of column of table at the group sizes xs: every row up to a few thousand,
// beyond that rows spaced evenly on the axis (in n, or in log n on a logarithmic axis) and the
// last, none at 0 or below on a logarithmic axis.
Curve curveOf(const calculator::Table &table, std::size_t column, const std::vector<double> &xs,
              bool logAxis);

// Returns the pen style of a formula's line (a column "MODEL ~NAME", or its error): its model's
// first formula dashed, the second dotted.
Qt::PenStyle formulaStyle(const std::vector<calculator::Table::Role> &roles, std::size_t column);

// Returns a new axis of group sizes: logarithmic, or linear with round ticks.
QAbstractAxis *groupSizeAxis(bool logAxis);
// Shows the group sizes from low to high on axis, a decade at least on a logarithmic one, and on
// a linear one at most ticks ticks at round sizes.
void setGroupSizes(QAbstractAxis *axis, double low, double high, int ticks = 8);

// Sets a logarithmic axis's base to the power of ten, 10^s, that leaves each label room of extent
// pixels along the axis's length, so that its ticks thin out rather than its labels shorten.
void thinLogTicks(QLogValueAxis *axis, double length, double extent);
// Returns font with its size in pixels, as large as it is on the screen: a label an item paints
// then keeps its size against the chart when the chart is printed, where a size in points would
// be taken at the printer's resolution as well as scaled with the chart.
QFont screenFont(const QFont &font);
// Gives a linear axis of values at most ticks ticks, at round values: 0, 0.5, 1 rather than
// five where the plot is short for them.
void thinValueTicks(QValueAxis *axis, int ticks);
// Returns 10^exponent as it is written compactly: 10, 100, 1000, 10⁴, 10⁻⁶.
QString powerOfTen(int exponent);

} // namespace explorer
