// Starts the explorer's window as its program does (its style included), on the classic pair, waits
// until the chart has been painted with its curves, and quits. Timed as a whole process by
// startup.sh, against bare_chart_startup.

#include "application.h"
#include "explorerstyle.h"
#include "explorerwindow.h"

#include <QChart>
#include <QChartView>
#include <QTimer>

#include <memory>

namespace {

// Quits the application once the chart has been painted with the answer in it.
class QuitWhenChartPainted : public QObject
{
public:
    explicit QuitWhenChartPainted(ExplorerWindow *window) : m_window(window)
    {
        window->chartView()->viewport()->installEventFilter(this);
        connect(window, &ExplorerWindow::updated, this, [this] { m_answered = true; });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_answered)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }

private:
    ExplorerWindow *m_window;
    bool m_answered = false;
};

} // namespace

int main(int, char *argv[])
{
    int qtArgc = 1;
    const std::unique_ptr<TApplication> application =
        TApplication::open(qtArgc, argv, "explorer_startup");
    QApplication::setStyle(new ExplorerStyle);
    ExplorerWindow window;
    const QuitWhenChartPainted quit(&window);
    window.setQuestion(explorer::Question {});
    window.show();
    return application->exec();
}
