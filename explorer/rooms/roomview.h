#pragma once

// The room shown: a line that says what it is and what it has, the calendar of its birthdays,
// and the list of its shared days, most people first. Any of the rooms' panels shows its room
// here: one drawn, one filling, or the user's own.

#include "rooms.h"
#include "roomyear.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class RoomView;
}

namespace explorer {

class CalendarView;

class RoomView : public QWidget
{
    Q_OBJECT

public:
    explicit RoomView(QWidget *parent = nullptr);
    ~RoomView() override;

    // Shows the room of year whose people have the days birthdays (and the given person's day,
    // for that question), as question measures it, called what (its name and size: "Room 3 of
    // seed 7, 23 people"), for shower.
    void showRoom(const simulation::RoomYear &year, const std::vector<std::uint32_t> &birthdays,
                  std::optional<std::uint32_t> given, const QString &what,
                  const simulation::RoomQuestion &question, const QObject *shower);
    // Shows no room, where the room shown is shower's.
    void clearIfShownBy(const QObject *shower);
    // Says note on the room's line, where no room is shown or above the one that is.
    void setNote(const QString &note);
    // Shows the calendar, for a year of dates, or hides it.
    void setCalendarShown(bool shown);
    CalendarView *calendar() const { return m_calendar; }

private:
    std::unique_ptr<Ui::RoomView> m_ui;
    CalendarView *m_calendar = nullptr;
    const QObject *m_shower = nullptr; // whose room is shown
};

} // namespace explorer
