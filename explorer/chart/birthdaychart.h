#pragma once

// The explorer chart's contents: a line for each column of the table of values, its formulas'
// lines dashed and dotted beside it, each model's target group as a dot on the target's line
// with its label above it, the user's room, what rooms of each size measured with their
// intervals, and the cursor's line. Its lines, markers and axes are kept from one answer to the
// next and handed their new points, so that Qt Charts keeps its layout; a new palette or a
// change of axis draws them afresh. What a column is drawn as follows its kind in the table.
// Keys and the mouse are the view's.

#include "calculator.h"
#include "rooms.h"

#include <QChart>
#include <QFont>
#include <QMargins>
#include <QPalette>
#include <QPointF>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QGraphicsLineItem;
class QLineSeries;
class QPen;
class QScatterSeries;

namespace explorer {

class IntervalsItem;
class LegendItem;
class LogTicksItem;
class TargetLabelsItem;

// What the chart says of the question it shows.
struct ChartQuestion
{
    QString title; // the table's caption
    bool pairs = false; // an expected number, not a probability
    std::optional<double> target; // the target probability, where there is one
    QString targetText; // as it was written
    // The chance that the first match comes with person n: each target is the quantile of its
    // group, drawn upright, and each model's mean number of people beside it.
    bool first = false;
    std::vector<std::pair<std::string, double>> means; // a model's name and its mean
};

class BirthdayChart : public QChart
{
    Q_OBJECT

public:
    BirthdayChart();

    // Draws values (a row a group size, the first column the size) and each model's row of
    // targets for question, the group sizes on a logarithmic axis or a linear one; values must
    // stay as it is until the next call. Null draws nothing.
    void showAnswer(const calculator::Table *values, const calculator::Table &targets,
                    const ChartQuestion &question, bool logAxis);
    const calculator::Table *values() const { return m_values; }
    const ChartQuestion &question() const { return m_question; }
    // Draws the group sizes on a logarithmic axis, or a linear one.
    void setLogAxis(bool logAxis);
    // Draws the values on a logarithmic axis, for tiny probabilities; or on a linear one.
    void setLogValues(bool logValues);
    bool logValues() const { return m_logValues; }
    // Draws in palette's colours, afresh.
    void usePalette(const QPalette &palette);
    // Gives the chart's texts (legend, axes, labels) usual scaled by scale.
    void setTextScale(const QFont &usual, double scale);
    // Marks the user's room: its size and the exact chance of what it has; nullopt for none.
    void setRoom(std::optional<QPointF> room);
    // Marks what rooms of each group size measured, as points with their intervals beside the
    // exact curves; none for an empty list.
    void setSimulated(std::vector<simulation::SimulatedSize> points);
    const std::vector<simulation::SimulatedSize> &simulated() const { return m_simulated; }
    // Marks, for the first match, the share of the filled rooms that took each number of people:
    // how many people each took, in any order.
    void setFilledRooms(std::vector<std::size_t> people);
    // Returns the group size of each row, as drawn.
    const std::vector<double> &groupSizes() const { return m_xs; }
    // Returns each target label's text and where it stands, in the chart's coordinates.
    std::vector<std::pair<QString, QRectF>> targetLabels() const;
    // Returns the labels of the logarithmic axes' ticks and the chances' odds, "1 in 10⁶", and
    // where they stand.
    std::vector<std::pair<QString, QRectF>> logTicks() const;
    // Returns the legend's entries, their names and where each stands.
    std::vector<std::pair<QString, QRectF>> legendEntries() const;
    // Returns what the chart shows, in sentences, for a screen reader and an SVG drawing.
    const QString &description() const { return m_description; }

    // Draws the cursor's line at row of the table of values, or none where row is nullopt.
    void showCursor(std::optional<std::size_t> row);
    // Returns what the cursor at row reads: its group size and the exact values of its row, or,
    // for nullopt, how to move it; empty with no values.
    QString cursorText(std::optional<std::size_t> row) const;
    // Returns the row whose group size lies nearest the chart's position x, or nullopt with no
    // rows.
    std::optional<std::size_t> rowNearest(double x);

signals:
    // The chart has been drawn again: its rows, and its description, may have changed.
    void drawn();

private:
    struct Frame;

    // Draws the whole chart again, step by step: the frame with its axes, the columns' lines,
    // the target's line with each model's dot and label, the user's room, the simulated rooms,
    // and the ranges of the axes.
    void draw();
    Frame frameFor(const calculator::Table &table, bool logAxis);
    // Returns the line named name, kept from the drawing before or new, with pen.
    QLineSeries *line(Frame &frame, const QString &name, const QPen &pen);
    void drawColumns(Frame &frame, const calculator::Table &table);
    void drawTargets(Frame &frame);
    void drawRoom(Frame &frame);
    void drawSimulated(Frame &frame);
    // Draws each model's quantile and mean upright, for the first match.
    void drawFirstMarks(Frame &frame);
    void drawFilledRooms(Frame &frame);
    void setRanges(const Frame &frame);
    // Takes every line, marker and axis off, for a new palette or axis.
    void clearChart();
    // Gives the chart's texts the scaled font, where they have another.
    void applyTextScale();
    // Gives each logarithmic axis the base at which its labels fit the plot.
    void thinTicks();
    // Shows each axis's title only where its side of the plot holds it whole.
    void fitTitles();
    // Lays the legend's rows out across the chart's foot, and leaves the plot above them.
    void layOutLegend();

    const calculator::Table *m_values = nullptr;
    calculator::Table m_targets;
    ChartQuestion m_question;
    QPalette m_palette;
    QFont m_usualFont;
    bool m_logAxis = false;
    double m_textScale = 1;
    bool m_drawnOnLogAxis = false;
    bool m_logValues = false;
    bool m_drawnOnLogValues = false;
    // The lines drawn, by name, each model's target dot, and the dots' labels.
    std::map<QString, QLineSeries *> m_lines;
    std::map<std::string, QScatterSeries *> m_markers;
    std::vector<std::size_t> m_filledRooms;
    QScatterSeries *m_filledMarker = nullptr;
    explorer::TargetLabelsItem *m_targetLabels = nullptr;
    explorer::LogTicksItem *m_logTicks = nullptr;
    explorer::LegendItem *m_legend = nullptr;
    QMargins m_usualMargins;
    std::optional<QPointF> m_room;
    QScatterSeries *m_roomMarker = nullptr;
    std::vector<simulation::SimulatedSize> m_simulated;
    QScatterSeries *m_simulatedMarker = nullptr;
    explorer::IntervalsItem *m_intervals = nullptr;
    QGraphicsLineItem *m_cursorLine = nullptr;
    std::vector<double> m_xs; // the group size of each row, as drawn
    QString m_description;
};

} // namespace explorer
