// Starts the explorer's window as its program does (its style included), on the classic pair, waits
// until the chart has been painted with its curves, and quits. Timed as a whole process by
// startup.sh, against bare_chart_startup.

#include "application.h"
#include "catalogue.h"
#include "explorerstyle.h"
#include "explorerwindow.h"
#include "quitwhenpainted.h"

#include <QChart>
#include <QChartView>

#include <memory>

int main(int, char *argv[])
{
    birthday::openCatalogue();
    int qtArgc = 1;
    const std::unique_ptr<TApplication> application =
        TApplication::open(qtArgc, argv, "explorer_startup");
    QApplication::setStyle(new explorer::ExplorerStyle);
    explorer::ExplorerWindow window;
    // At the first paint of the chart with the answer in it.
    bool answered = false;
    QObject::connect(&window, &explorer::ExplorerWindow::updated, [&answered] { answered = true; });
    QuitWhenPainted quit([&answered] { return answered; });
    window.chartView()->viewport()->installEventFilter(&quit);
    window.setQuestion(explorer::Question {});
    window.show();
    return application->exec();
}
