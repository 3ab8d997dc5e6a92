#pragma once

// Rooms beside the exact value, in three panels around the room shown: rooms drawn and run for
// the explorer's question and one of its years, with a room filled a person at a time; the room
// shown on its calendar; and the user's own room. This panel gives them the question, the year
// chosen and the answer the window shows, and lays them out for the room it has.

#include "calculator.h"
#include "options.h"
#include "rooms.h"
#include "roomsetting.h"

#include <QMargins>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class RoomPanel;
}

class QVBoxLayout;
class QTabBar;

namespace explorer {

class RoomPanel : public QWidget
{
    Q_OBJECT

public:
    explicit RoomPanel(QWidget *parent = nullptr);
    ~RoomPanel() override;

    // Takes the explorer's question: the settings of its table.
    void setQuestion(const options::Settings &settings);
    // Takes the target's groups (a row a model: its name and group size), which the room size
    // follows where the user asks it to.
    void setTargets(const calculator::Table &targets);
    // Takes the table of values the window shows for the question, which must stay as it is
    // until the next call (nullptr for none): a room of a size it has takes its exact value.
    void setValues(const calculator::Table *values) { m_setting.values = values; }

    // Draws the next room of the seed and shows it.
    void drawRoom();
    // Starts running the number of rooms chosen; a run still going is stopped first.
    void runRooms();
    // Stops a run and the filling of a room.
    void stopRooms();
    bool isRunning() const;
    // The share (or mean) of the last run, and the rooms it ran.
    std::optional<simulation::RunResult> lastRun() const;

    // Starts filling a room one person at a time at the pace chosen, or pauses the filling; a
    // room filled to its match starts a new one.
    void fillRoom();
    // Adds one person to the room being filled, starting one where none is.
    void addPerson();
    // How many people each room filled to its match took, in order.
    const std::vector<std::size_t> &filledRooms() const;
    // Runs the rooms chosen for each of up to 100 group sizes of the question's range, a size
    // after the other, telling each size's result as it comes.
    void runEverySize();

    // Lays its three parts out beside each other where width holds them, else the two panels as
    // tabs above the calendar they share, so that the calendar always shows its 31 days and a
    // room's buttons stand close above it; the window calls it as the room the panel has changes.
    void fitTo(int width);
    // Returns whether the panels are tabs above the calendar.
    bool isTabbed() const { return m_tabbed; }
    // Shows the user's room's panel, a tab away where the panels are tabs.
    void showYourRoom();
    // Returns the part of the panel a room is worked in, in its coordinates: from the buttons
    // that draw and fill rooms (or the user's room's entry, where its tab is shown) down to the
    // calendar's last month.
    QRect workArea() const;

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
    // The other panel's tab was shown, with a work area of its own.
    void panelShown();

private:
    // Reads the year chosen, and tells the panels.
    void chooseYear();

    std::unique_ptr<Ui::RoomPanel> m_ui;
    // Shows the panel of the tab shown, where the panels are tabs.
    void showPanel(int shown);

    QWidget *m_tabbedParts = nullptr; // the two panels, where they are tabs, and their bar
    QVBoxLayout *m_tabbedPanels = nullptr; // the panels there, one shown
    QTabBar *m_tabBar = nullptr;
    bool m_tabbed = false;
    QString m_titles[2]; // the panels' titles, which their tabs take
    QMargins m_margins[2]; // and their margins, which the tabs leave out
    RoomSetting m_setting;
    std::string m_questionIdentity; // the question the rooms were run and filled for
};

} // namespace explorer
