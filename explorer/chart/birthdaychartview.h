#pragma once

// The explorer's chart as the user handles it: the contents (BirthdayChart) in a view whose
// cursor the mouse or the Left, Right, Home and End keys move from row to row, telling the exact
// values of its row. Pictures of it take its title in.

#include "birthdaychart.h"

#include <QChartView>
#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

namespace explorer {

class BirthdayChartView : public QChartView
{
    Q_OBJECT

public:
    explicit BirthdayChartView(QWidget *parent = nullptr);

    BirthdayChart *contents() const { return m_chart; }

    // Draws values and targets for question (BirthdayChart::showAnswer).
    void showAnswer(const calculator::Table *values, const calculator::Table &targets,
                    const ChartQuestion &question, bool logAxis);
    void setLogAxis(bool logAxis) { m_chart->setLogAxis(logAxis); }
    // Draws the values on a logarithmic axis, for tiny probabilities, and reads each as "1 in
    // N" too; or on a linear one.
    void setLogValues(bool logValues);
    // Scales the chart's texts (legend, axes, labels) by scale, 1 for the usual size.
    void setTextScale(double scale);
    void setRoom(std::optional<QPointF> room) { m_chart->setRoom(room); }
    void setSimulated(std::vector<simulation::SimulatedSize> points)
    {
        m_chart->setSimulated(std::move(points));
    }
    const std::vector<simulation::SimulatedSize> &simulated() const { return m_chart->simulated(); }
    void setFilledRooms(std::vector<std::size_t> people)
    {
        m_chart->setFilledRooms(std::move(people));
    }
    // Returns the chart's title, which the window shows above it rather than in it: a new title
    // would lay the whole chart out again, its axes' labels too.
    const QString &title() const { return m_chart->question().title; }
    // Returns the group size of each row, as drawn.
    const std::vector<double> &groupSizes() const { return m_chart->groupSizes(); }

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

    // The chart has been drawn again: the cursor stays at its row where the row is still there.
    void onDrawn();
    // Moves the cursor to row of the table, or hides it where row is nullopt.
    void moveCursor(std::optional<std::size_t> row);
    // Lays the chart out now, as the event loop would.
    static void layOut();

    BirthdayChart *m_chart;
    double m_textScale = 1;
    std::optional<std::size_t> m_cursorRow;
};

} // namespace explorer
