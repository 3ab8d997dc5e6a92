// One control of the explorer changed, until its chart and table show the whole answer, the
// target's markers too, and the event loop has painted the chart, for all four named years, K = 2
// to 4 and 1 to 200 people (Google Benchmark, on the offscreen platform). Each change is made to
// an idle window: cold, with nothing of its answer kept; prepared, after the window has computed
// ahead; and answered from what is kept.

#include "explorerwindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QEventLoop>
#include <QLineEdit>

#include <functional>
#include <memory>

namespace {

explorer::ExplorerWindow *shown = nullptr;

explorer::ExplorerWindow *window()
{
    return shown;
}

// Counts the paints of the chart, and notes how many there were when the window last showed an
// answer.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    int paintsAtAnswer = -1;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

PaintCounter *chartPaints = nullptr;

// Handles what events there are, and as the application's event loop would, the objects deleted
// later: Qt Charts deletes a removed series' drawing so, and kept, those would slow each paint.
void handleEvents(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents)
{
    QCoreApplication::processEvents(flags);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Forgets the last answer shown, before a change.
void expectAnswer()
{
    chartPaints->paintsAtAnswer = -1;
}

// Waits until the window shows its whole answer, the target's markers too, and the event loop
// has painted the chart with it, then handles whatever else the change left to do.
void waitForAnswer(explorer::ExplorerWindow *explorer)
{
    while (chartPaints->paintsAtAnswer < 0 || explorer->isBusy() ||
           chartPaints->paints == chartPaints->paintsAtAnswer)
        handleEvents(QEventLoop::WaitForMoreEvents);
    handleEvents();
}

explorer::Question allFour(int k)
{
    explorer::Question question;
    question.atLeast = std::to_string(k);
    question.lastPeople = "200";
    question.namedModels = {"365", "quarter", "gregorian", "us-births"};
    return question;
}

// Waits until the window has finished all it computes, ahead too.
void waitForIdle(explorer::ExplorerWindow *explorer)
{
    while (explorer->isBusy() || explorer->isPrefetching())
        handleEvents(QEventLoop::WaitForMoreEvents);
}

// Shows question, coming to it from the classic pair, which no benchmark times: a window that
// shows question already, as it may after restoring it from its settings, would not change.
void showFromElsewhere(explorer::ExplorerWindow *explorer, const explorer::Question &question)
{
    explorer->setQuestion(explorer::Question {});
    waitForIdle(explorer);
    expectAnswer();
    explorer->setQuestion(question);
    waitForAnswer(explorer);
}

// Times change, made to the idle window showing before: cold, with nothing of its answer kept;
// prepared, after the window has computed ahead, as it does while the user reads the chart.
void timeChange(benchmark::State &state, const explorer::Question &before,
                const std::function<void(explorer::ExplorerWindow *)> &change)
{
    explorer::ExplorerWindow *explorer = window();
    const bool prepared = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        explorer->forgetAnswers();
        showFromElsewhere(explorer, before);
        waitForAnswer(explorer);
        waitForIdle(explorer);
        if (!prepared)
            explorer->forgetAnswers();
        expectAnswer();
        state.ResumeTiming();
        change(explorer);
        waitForAnswer(explorer);
    }
    state.SetLabel(prepared ? "prepared" : "cold");
}

// Changes K, which every column depends on: from K + 1 to K.
void changeK(benchmark::State &state)
{
    const int k = int(state.range(0));
    timeChange(state, allFour(k + 1), [k](explorer::ExplorerWindow *explorer) {
        explorer->findChild<QLineEdit *>(QStringLiteral("atLeastEdit"))
            ->setText(QString::number(k));
    });
}
BENCHMARK(changeK)->ArgsProduct({{2, 3, 4}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();

// Switches US births on beside the other three: its column and target alone are new.
void switchAModelOn(benchmark::State &state)
{
    explorer::Question three = allFour(int(state.range(0)));
    three.namedModels.pop_back();
    timeChange(state, three, [](explorer::ExplorerWindow *explorer) {
        explorer->findChild<QCheckBox *>(QStringLiteral("modelUsBirths"))->click();
    });
}
BENCHMARK(switchAModelOn)
    ->ArgsProduct({{2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Switches a model off and on again: both answered from what is kept.
void answerFromKept(benchmark::State &state)
{
    explorer::ExplorerWindow *explorer = window();
    showFromElsewhere(explorer, allFour(int(state.range(0))));
    waitForIdle(explorer);
    auto *box = explorer->findChild<QCheckBox *>(QStringLiteral("modelUsBirths"));
    for (auto _ : state) {
        expectAnswer();
        box->click();
        waitForAnswer(explorer);
    }
}
BENCHMARK(answerFromKept)->DenseRange(2, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    explorer::ExplorerWindow explorer;
    explorer.resize(1100, 700);
    explorer.show();
    shown = &explorer;
    PaintCounter paints;
    explorer.chartView()->viewport()->installEventFilter(&paints);
    chartPaints = &paints;
    QObject::connect(&explorer, &explorer::ExplorerWindow::updated,
                     [&paints] { paints.paintsAtAnswer = paints.paints; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
