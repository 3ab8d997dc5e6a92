#pragma once

// Rooms drawn and run for the explorer's question and one of its years: a room drawn at random,
// shown on the room view; many rooms run on worker threads, with the share of rooms in which the
// event happened, its 95 % interval and the exact value; and rooms run for every group size of
// the chart. It holds the fields the other panels take too: the year, the room size and the seed.

#include "calculator.h"
#include "evaluationworker.h"
#include "roomrun.h"

#include <QGroupBox>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class RoomRunPanel;
}

namespace explorer {

class RoomFillPanel;
struct RoomSetting;
class RoomView;

class RoomRunPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit RoomRunPanel(QWidget *parent = nullptr);
    ~RoomRunPanel() override;

    // Draws and runs rooms of setting's year and question, shown on view; both outlive it.
    void share(const RoomSetting *setting, RoomView *view);
    // The panel that fills a room, which stands among this one's buttons.
    RoomFillPanel *fillPanel() const;
    // Returns the first of the buttons that draw, run and fill rooms, the top of their rows.
    QWidget *firstButton() const;

    // Offers the years of names, keeping the one chosen where it is still offered.
    void setYears(const QStringList &names);
    // Returns the year chosen: its place in the list.
    std::size_t chosenYear() const;
    // The setting's year has changed: rooms are drawn from it where it has some.
    void yearChanged();
    // Takes the target's groups (a row a model: its name and group size), which the room size
    // follows where the user asks it to.
    void setTargets(const calculator::Table &targets);
    // Returns the seed its field gives, or nullopt after marking the field.
    std::optional<std::uint64_t> seed() const;

    // Draws the next room of the seed and shows it.
    void drawRoom();
    // Starts running the number of rooms chosen; a run still going is stopped first.
    void runRooms();
    void stopRooms();
    bool isRunning() const { return m_run.isRunning(); }
    // The share (or mean) of the last run, and the rooms it ran.
    std::optional<simulation::RunResult> lastRun() const { return m_lastRun; }
    // Runs the rooms chosen for each of up to 100 group sizes of the question's range, a size
    // after the other, telling each size's result as it comes.
    void runEverySize();
    // Drops what rooms of every size measured, stopping their run, for a new question.
    void forgetSizes();

signals:
    // The user chose another year.
    void yearChosen();
    // A run ended, whole or stopped.
    void runEnded();
    // The rooms run for every size so far (none when a new question clears them).
    void sizesRun(const std::vector<simulation::SimulatedSize> &sizes);

private:
    // Shows how a run of many rooms ended.
    void showRun(const simulation::RunResult &result);
    // Shows the exact value for rooms of people.
    void showExact(const QString &value);
    void askExact(std::uint64_t people);
    // Returns the room size the field gives, or nullopt after marking the field.
    std::optional<std::uint64_t> roomSize() const;
    // Sets the room size to the target group of the year chosen, where it follows the target.
    void followTarget();
    void runNextSize();

    std::unique_ptr<Ui::RoomRunPanel> m_ui;
    const RoomSetting *m_setting = nullptr;
    RoomView *m_view = nullptr;
    calculator::Table m_targets;
    std::uint64_t m_nextRoom = 0;
    RoomRun m_run;
    std::optional<simulation::RunResult> m_lastRun;
    EvaluationWorker m_exact; // the exact value, where the table shown has not got it
    // The group sizes still to run for every size, and what those run have measured.
    std::vector<std::uint64_t> m_sizesToRun;
    std::vector<simulation::SimulatedSize> m_sizesRun;
    std::uint64_t m_sizesSeed = 0;
    bool m_runningSizes = false;
};

} // namespace explorer
