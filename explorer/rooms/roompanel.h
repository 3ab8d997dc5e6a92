#pragma once

// Rooms beside the exact value: a room drawn at random for the explorer's question and one of its
// years, shown on the calendar with its shared days named; many rooms run on worker threads, with
// the share of rooms in which the event happened, its 95 % interval and the exact value; and the
// user's own room, typed, pasted or opened, read on the same calendar. Nothing entered is stored.

#include "birthdays.h"
#include "calculator.h"
#include "evaluationworker.h"
#include "filledroom.h"
#include "options.h"
#include "roomrun.h"
#include "roomyear.h"

#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class QLineEdit;

namespace Ui {
class RoomPanel;
}

namespace explorer {

class CalendarView;

class RoomPanel : public QWidget
{
    Q_OBJECT

public:
    explicit RoomPanel(QWidget *parent = nullptr);
    ~RoomPanel() override;

    // Takes the explorer's question: the settings of its table.
    void setQuestion(const Settings &settings);

    // Takes the target's groups (a row a model: its name and group size), which the room size
    // follows where the user asks it to.
    void setTargets(const calculator::Table &targets);

    // Draws the next room of the seed and shows it.
    void drawRoom();
    // Starts running the number of rooms chosen; a run still going is stopped first.
    void runRooms();
    void stopRooms();
    bool isRunning() const { return m_run.isRunning(); }
    // The share (or mean) of the last run, and the rooms it ran.
    std::optional<simulation::RunResult> lastRun() const { return m_lastRun; }

    // Starts filling a room one person at a time at the pace chosen, or pauses the filling; a
    // room filled to its match starts a new one.
    void fillRoom();
    // Adds one person to the room being filled, starting one where none is.
    void addPerson();
    // How many people each room filled to its match took, in order.
    const std::vector<std::size_t> &filledRooms() const { return m_tally; }
    // Runs the rooms chosen for each of up to 100 group sizes of the question's range, a size
    // after the other, telling each size's result as it comes.
    void runEverySize();

    // Lays its three parts out beside each other where width holds them, else one below the
    // other, so that the calendar always shows its 31 days; the window calls it as the room the
    // panel has changes.
    void fitTo(int width);

signals:
    // A run ended, whole or stopped.
    void runEnded();
    // The rooms run for every size so far (none when a new question clears them).
    void sizesRun(const std::vector<simulation::SimulatedSize> &sizes);
    // A room being filled reached its first match.
    void roomFilled();
    // The user's room stands at people, with the exact chance that a room of that size has what
    // it has; nullopt where there is no room to mark.
    void roomEntered(std::optional<double> people, double chance);

private:
    void chooseYear();
    // Shows a room of year, its people on the days birthdays, on the calendar and in the list.
    void showRoom(const simulation::RoomYear &year, const std::vector<std::uint32_t> &birthdays,
                  std::optional<std::uint32_t> given, const QString &what);
    void readEnteredRoom();
    void askExact(std::uint64_t people, bool forEntered);
    // Shows how a run of many rooms ended.
    void showRun(const simulation::RunResult &result);
    QString eventText() const;
    // Return the room size and the seed the fields give, or nullopt after marking the field.
    std::optional<std::uint64_t> roomSize() const;
    std::optional<std::uint64_t> seed() const;
    // Returns count with its digits grouped, "10,000", in the buttons and the results alike.
    static QString grouped(std::uint64_t count);

    std::unique_ptr<Ui::RoomPanel> m_ui;
    CalendarView *m_calendar = nullptr;
    std::optional<Settings> m_settings;
    calculator::Table m_targets;
    // Sets the room size to the target group of the year chosen, where it follows the target.
    void followTarget();
    std::optional<simulation::RoomYear> m_year;
    bool m_yearPending = false; // a new question's year is still to be read
    std::size_t m_model = 0;
    simulation::RoomQuestion m_question;
    std::uint64_t m_nextRoom = 0;

    RoomRun m_run;
    std::optional<simulation::RunResult> m_lastRun;

    // The exact value for the rooms drawn, and for the user's room.
    EvaluationWorker m_exact;
    EvaluationWorker m_enteredExact;
    std::optional<std::uint64_t> m_enteredPeople;
    bool m_enteredHasEvent = false;
    bool m_showingEntered = false; // the calendar shows the user's room

    QTimer m_readTimer;

    // The room being filled, its number, and how many people each filled room took.
    void setUpFilling();
    void showFilling();
    // Drops the room being filled, the tally and the sizes run, for a new question.
    void forgetFilling();
    std::unique_ptr<simulation::FilledRoom> m_filling;
    std::uint64_t m_fillNumber = 0;
    std::vector<std::size_t> m_tally;
    QTimer m_fillTimer;

    // The group sizes still to run for every size, and what those run have measured.
    void runNextSize();
    std::vector<std::uint64_t> m_sizesToRun;
    std::vector<simulation::SimulatedSize> m_sizesRun;
    std::uint64_t m_sizesSeed = 0;
    bool m_runningSizes = false;
    std::string m_questionIdentity; // the question the rooms were run and filled for
};

} // namespace explorer
