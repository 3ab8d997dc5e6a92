// How long the window's table panel takes to answer again after a paste, layout and painting
// included: the largest pastes it accepts, those it refuses, and beside them a bare QPlainTextEdit
// of the same size and face given what it can still take in a few seconds.

#include "form1.h"
#include "panelfonts.h"
#include "textpanel.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

enum class Layout { OneLine, ShortLines, Words };

QString text(Layout layout, qsizetype size)
{
    switch (layout) {
    case Layout::OneLine:
        return QString(size, u'x');
    case Layout::ShortLines:
        return (QString(79, u'y') + u'\n').repeated(size / 80);
    case Layout::Words:
        return QStringLiteral("many words ").repeated(size / 11);
    }
    return {};
}

// Pastes into the panel at its end and waits until it has painted; a refusal's message is closed.
void pasteAndPaint(QWidget *window, QPlainTextEdit *panel)
{
    panel->moveCursor(QTextCursor::End);
    panel->paste();
    panel->repaint();
    QApplication::processEvents();
    delete window->findChild<QMessageBox *>();
}

void run(benchmark::State &state, bool bare, Layout layout)
{
    QGuiApplication::clipboard()->setText(text(layout, state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<QWidget> window;
        QPlainTextEdit *panel = nullptr;
        if (bare) {
            window = std::make_unique<QPlainTextEdit>();
            window->resize(289, 481);
            window->setFont(fixedPitchFont(QStringLiteral("Liberation Mono"), 13));
            panel = static_cast<QPlainTextEdit *>(window.get());
        } else {
            window = std::make_unique<TForm1>();
            panel = window->findChild<QPlainTextEdit *>(QStringLiteral("Memo2"));
        }
        window->show();
        QApplication::processEvents();
        state.ResumeTiming();
        pasteAndPaint(window.get(), panel);
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void window(benchmark::State &state, Layout layout)
{
    run(state, false, layout);
}

void bare(benchmark::State &state, Layout layout)
{
    run(state, true, layout);
}

constexpr auto kMiB = 1024 * 1024;

// Accepted: the longest unbroken line, the most characters, a long line of words.
BENCHMARK_CAPTURE(window, one_line, Layout::OneLine)
    ->Arg(TextPanel::MaximumUnbreakableLength)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(window, short_lines, Layout::ShortLines)
    ->Arg(TextPanel::MaximumInsertLength)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(window, words, Layout::Words)->Arg(kMiB)->Unit(benchmark::kMillisecond);
// Refused, with a message.
BENCHMARK_CAPTURE(window, one_line, Layout::OneLine)
    ->Arg(100 * 1024)
    ->Arg(10 * kMiB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(window, short_lines, Layout::ShortLines)
    ->Arg(100 * kMiB)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// The same plain text editor without the limits, on what it takes in seconds, not hours.
BENCHMARK_CAPTURE(bare, one_line, Layout::OneLine)
    ->Arg(TextPanel::MaximumUnbreakableLength)
    ->Arg(100 * 1024)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(bare, short_lines, Layout::ShortLines)
    ->Arg(TextPanel::MaximumInsertLength)
    ->Arg(10 * kMiB)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // The panels are timed without a display unless one is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Without a window manager the offscreen platform warns at each window; the figures matter.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
