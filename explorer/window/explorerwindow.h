#pragma once

// The explorer's window: the question's controls on the left, its chart and the exact table
// beside it, and the status line for what is wrong or still being computed. Every value shown
// comes from the calculator, answered off the user-interface thread in parts (a column or a
// target a model) that are kept, so that a change recomputes only what it touches; the chart's
// coordinates are those values converted to doubles.

#include "answering.h"
#include "exports.h"
#include "question.h"
#include "resultmodel.h"
#include "weightsfiles.h"

#include <QMainWindow>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

class QChart;
class QChartView;
class QLabel;
class QProgressBar;
class QPushButton;

namespace Ui {
class ExplorerWindow;
}

namespace explorer {

class BirthdayChartView;
class Explainer;
class ErrorChartView;
class QuestionForm;
class RoomPanel;

class ExplorerWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ExplorerWindow(QWidget *parent = nullptr);
    ~ExplorerWindow() override;

    // Sets every control to question and answers it.
    void setQuestion(const explorer::Question &question);
    // Returns what the controls ask.
    explorer::Question question() const;
    // Returns the question the window starts on without options: the last one asked (kept in the
    // settings), else the default.
    static explorer::Question savedQuestion();
    // Opens on the saved question, each field that holds a value the form does not allow set to
    // its default, and says which were.
    void openSavedQuestion();

    // The answer shown: the table of values, and the target's group sizes (empty for pairs).
    const calculator::Table &values() const { return m_model.table(); }
    const calculator::Table &targets() const { return m_targets; }
    // Returns what writes out what the window shows: the chart, the table, the printed pages.
    Exports &exports() { return *m_exports; }
    QChart *chart() const;
    QChartView *chartView() const;
    // Returns the rooms' panel, which is made once the first chart has been painted; until then
    // nullptr.
    RoomPanel *rooms() const { return m_rooms; }
    // Returns whether answering the newest change is still under way.
    bool isBusy() const;
    // Drops every answer kept, so that the next change computes all it shows (for benchmarks).
    void forgetAnswers() { m_answering.forget(); }
    // Answers the values, the targets and the computing ahead with evaluator from the next
    // change on (for tests that hold a computation while they look at the window).
    void setEvaluator(const EvaluationWorker::Evaluator &evaluator)
    {
        m_answering.setEvaluator(evaluator);
    }
    // Returns whether the window is about to compute, or computing, ahead for the changes made
    // most often.
    bool isPrefetching() const { return m_answering.isComputingAhead(); }
    // Returns how many parts the newest change had computed; the rest were kept from before.
    std::size_t partsComputed() const { return m_answering.partsComputed(); }

    // Scales the chart's and the table's texts by scale (0.5 to 4; 1 the usual size), and keeps
    // it in the settings for the next start.
    void setTextScale(double scale);
    double textScale() const { return m_textScale; }

signals:
    // The chart and the table show the answer to the newest change.
    void updated();
    // The rooms' panel has been made.
    void roomsReady();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Reads the controls and asks the answer; a fault is marked at its field and computes
    // nothing.
    void answerQuestion();
    void showAnswer(const explorer::Answer &answer);
    // A part of the newest question was refused or failed, with message.
    void showFault(const QString &message, bool target);
    void showStatus(const QString &message);
    // Shows the chart's title above it, shortened to the line where it is longer.
    void showTitle();
    // Keeps the lines of the chart's title and of the hint below it whole at the chart's width.
    void keepLinesWhole();
    // Gives the rooms, where their tab is shown, the height to show a room's buttons and its
    // calendar together, and scrolls those into view.
    void fitRooms();
    // Shows the chart alone, its text at least 20 pixels high, or everything again.
    void present(bool presenting);
    // Hides the busy bar, and stops the timer that would show it, once nothing is computed.
    void hideBusyBarWhenDone();

    // Draws the answer shown on the chart, and its approximations' errors where it has them.
    void drawChart();
    void drawErrors();
    // Widens the table to show all its columns, as far as half the width it shares with the
    // chart at the usual text size and less as the text grows; it narrows it only where the text
    // was resized, so a width the user chose holds until a column is added.
    void widenTable(bool resized = false);
    void createRooms();
    // Shows no answer: the question holds nothing that can be answered.
    void clearAnswer();
    // Offers to widen the range to the target groups that lie beyond it.
    void offerWidening();
    void copyChart();
    void copySelection();

    std::unique_ptr<Ui::ExplorerWindow> m_ui;
    explorer::QuestionForm *m_form = nullptr;
    BirthdayChartView *m_chartView = nullptr;
    ErrorChartView *m_errorView = nullptr;
    QLabel *m_chartTitle = nullptr;
    QProgressBar *m_busyBar = nullptr;
    QPushButton *m_widenButton = nullptr; // widens the range to a target group beyond it
    RoomPanel *m_rooms = nullptr;
    Explainer *m_explainer = nullptr;
    std::unique_ptr<Exports> m_exports;
    QTimer m_busyTimer;

    ResultModel m_model;
    calculator::Table m_targets;
    calculator::Table m_means; // the first match's mean, a row a model
    WeightsFiles m_weightsFiles;
    explorer::Answering m_answering;
    // A fault that stays on the status line when the values come after it: why the newest
    // question's targets were refused, or why its weights file could not be read.
    QString m_standingFault;
    QString m_notice; // what the status line says of the question opened, until it changes
    explorer::Question m_noticeFor;
    // The settings of the answer shown, for the CSV and the chart's words.
    std::optional<explorer::Requests> m_shown;
    bool m_shownOnce = false;
    double m_textScale = 1;
    bool m_presenting = false; // the chart alone, in large text
    int m_usualRowHeight = 0; // the table's rows at the usual text size
    double m_usualTitleSize = 10;
    QString m_lastRange; // the range the log axis was last chosen for
};

} // namespace explorer
