#pragma once

// The explorer's chart: a line for each column of the table of values, its formulas' lines
// dashed and dotted beside it, each model's target group as a dot on the target's line, and the
// user's room; a cursor that the mouse or the Left, Right, Home and End keys move from row to
// row, telling the exact values of its row. Its lines, markers and axes are kept from one answer
// to the next and handed their new points, so that Qt Charts keeps its layout; a new palette or a
// change of axis draws them afresh. Pictures of it take its title in.

#include "calculator.h"
#include "rooms.h"

#include <QChartView>
#include <QPointF>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QGraphicsLineItem;
class QGraphicsPathItem;
class QLineSeries;
class QScatterSeries;

// What the chart says of the question it shows.
struct ChartQuestion
{
    QString title; // the table's caption
    bool pairs = false; // an expected number, not a probability
    std::optional<double> target; // the target probability, where there is one
    QString targetText; // as it was written
};

class BirthdayChartView : public QChartView
{
    Q_OBJECT

public:
    explicit BirthdayChartView(QWidget *parent = nullptr);

    // Draws values (a row a group size, the first column the size) and each model's row of
    // targets for question, the group sizes on a logarithmic axis or a linear one; values must
    // stay as it is until the next call. Null draws nothing.
    void showAnswer(const calculator::Table *values, const calculator::Table &targets,
                    const ChartQuestion &question, bool logAxis);
    // Draws the group sizes on a logarithmic axis, or a linear one.
    void setLogAxis(bool logAxis);
    // Draws the values on a logarithmic axis, for tiny probabilities, and reads each as "1 in
    // N" too; or on a linear one.
    void setLogValues(bool logValues);
    // Scales the chart's texts (legend, axes, labels) by scale, 1 for the usual size.
    void setTextScale(double scale);
    // Marks the user's room: its size and the exact chance of what it has; nullopt for none.
    void setRoom(std::optional<QPointF> room);
    // Marks what rooms of each group size measured, as points with their intervals beside the
    // exact curves; none for an empty list.
    void setSimulated(std::vector<simulation::SimulatedSize> points);
    const std::vector<simulation::SimulatedSize> &simulated() const { return m_simulated; }
    // Returns the chart's title, which the window shows above it rather than in it: a new title
    // would lay the whole chart out again, its axes' labels too.
    const QString &title() const { return m_question.title; }
    // Returns the group size of each row, as drawn.
    const std::vector<double> &groupSizes() const { return m_xs; }

    // Returns a picture of the chart, or writes it to path as an SVG drawing, with the title in
    // it; returns whether the drawing was written.
    QPixmap picture();
    // Returns the picture width pixels wide, as the screen shows it and in proportion.
    QImage picture(int width);
    bool writeSvg(const QString &path);
    // Draws the chart, with its title in it, into target of painter, as a printer takes it.
    void paintOn(QPainter &painter, const QRectF &target);

signals:
    // The chart's title changed.
    void titleChanged(const QString &title);
    // What the cursor reads: the exact values of its row, or how to move it.
    void cursorTextChanged(const QString &text);
    // The cursor stands at row of the table of values, or nowhere (-1).
    void cursorMoved(qsizetype row);
    // The chart has been painted, with an answer on it.
    void painted();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class Titled;

    void draw();
    // Takes every line, marker and axis off, for a new palette or axis.
    void clearChart();
    // Moves the cursor to row of the table, or hides it where row is nullopt.
    void moveCursor(std::optional<std::size_t> row);
    // Lays the chart out now, as the event loop would.
    static void layOut();
    // Draws the simulated points' intervals where the plot area now puts them.
    void placeIntervals();
    // Puts each target label above its dot, a line higher for each label close by before it,
    // and within the plot area, where the plot area now puts them.
    void placeLabels();
    // Gives the chart's texts the scaled font, where they have another.
    void applyTextScale();

    const calculator::Table *m_values = nullptr;
    calculator::Table m_targets;
    ChartQuestion m_question;
    bool m_logAxis = false;
    double m_textScale = 1;
    bool m_drawnOnLogAxis = false;
    bool m_logValues = false;
    bool m_drawnOnLogValues = false;
    // The lines drawn, by name, and each model's target marker (a dot and its label).
    std::map<QString, QLineSeries *> m_lines;
    std::map<std::string, std::pair<QScatterSeries *, QScatterSeries *>> m_markers;
    // Where each target label belongs: its dot, and how many labels close by are below it.
    struct LabelSpot
    {
        QScatterSeries *label = nullptr;
        QPointF dot;
        int level = 0;
    };
    std::vector<LabelSpot> m_labelSpots;
    std::optional<QPointF> m_room;
    QScatterSeries *m_roomMarker = nullptr;
    std::vector<simulation::SimulatedSize> m_simulated;
    QScatterSeries *m_simulatedMarker = nullptr;
    QGraphicsPathItem *m_intervals = nullptr;
    QGraphicsLineItem *m_cursorLine = nullptr;
    std::vector<double> m_xs; // the group size of each row, as drawn
    std::optional<std::size_t> m_cursorRow;
};
