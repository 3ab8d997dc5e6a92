// The floor for the explorer's start: a bare Qt Charts window of the explorer's size with one
// line series of 100 points, which quits once it has been painted. Timed as a whole process by
// startup.sh.

#include "quitwhenpainted.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>

#include <cmath>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    auto *series = new QLineSeries;
    QList<QPointF> points;
    for (int n = 1; n <= 100; ++n)
        points.append({double(n), 1 - std::exp(-n * (n - 1) / 730.0)});
    series->replace(points);
    auto *chart = new QChart;
    chart->addSeries(series);
    chart->createDefaultAxes();
    QChartView view(chart);
    // The explorer's window's size, so that both paint as many pixels.
    view.resize(1200, 860);
    QuitWhenPainted quit;
    view.viewport()->installEventFilter(&quit);
    view.show();
    return application.exec();
}
