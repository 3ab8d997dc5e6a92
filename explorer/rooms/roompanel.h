#pragma once

// Rooms beside the exact value: a room drawn at random for the explorer's question and one of its
// years, shown on the calendar with its shared days named; many rooms run on worker threads, with
// the share of rooms in which the event happened, its 95 % interval and the exact value; and the
// user's own room, typed, pasted or opened, read on the same calendar. Nothing entered is stored.

#include "birthdays.h"
#include "calculator.h"
#include "evaluationworker.h"
#include "options.h"
#include "roomrun.h"
#include "roomyear.h"

#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class CalendarView;
class QLineEdit;

namespace Ui {
class RoomPanel;
}

class RoomPanel : public QWidget
{
    Q_OBJECT

public:
    explicit RoomPanel(QWidget *parent = nullptr);
    ~RoomPanel() override;

    // Takes the explorer's question: the settings of its table.
    void setQuestion(const Settings &settings);

    // Draws the next room of the seed and shows it.
    void drawRoom();
    // Starts running the number of rooms chosen; a run still going is stopped first.
    void runRooms();
    void stopRooms();
    bool isRunning() const { return m_run.isRunning(); }
    // The share (or mean) of the last run, and the rooms it ran.
    std::optional<simulation::RunResult> lastRun() const { return m_lastRun; }

    // Lays its three parts out beside each other where width holds them, else one below the
    // other, so that the calendar always shows its 31 days; the window calls it as the room the
    // panel has changes.
    void fitTo(int width);

signals:
    // A run ended, whole or stopped.
    void runEnded();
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
    static void markField(QLineEdit *field, const QString &fault);

    std::unique_ptr<Ui::RoomPanel> m_ui;
    CalendarView *m_calendar = nullptr;
    std::optional<Settings> m_settings;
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
};
