#pragma once

// The class's own room: birthdays typed, pasted or opened, read on the calendar of the room view
// as the question measures them, with the exact chance that a room of its size has what it has.
// Nothing entered is stored.

#include "calendar.h"
#include "evaluationworker.h"

#include <QGroupBox>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>

namespace Ui {
class YourRoomPanel;
}

namespace explorer {

class ClassRoomDialog;
struct RoomSetting;
class RoomView;

class YourRoomPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit YourRoomPanel(QWidget *parent = nullptr);
    ~YourRoomPanel() override;

    // Reads rooms for setting's question on setting's year, shown on view; both outlive it.
    void share(const RoomSetting *setting, RoomView *view);
    // Reads the room entered again, for the setting's question and year.
    void readEnteredRoom();
    // Opens the class's room on address (empty: the machine's first private one) at port (0:
    // one that is free) and shows it; the birthdays sent fill the room. Returns the page's
    // address, empty where it cannot be opened.
    QString inviteTheClass(const QString &address = {}, quint16 port = 0);
    // Adds a person born on date to the room, as a line of its list; while the class's room is
    // open, the phones fill it and date is not added.
    void addBirthday(const simulation::Date &date);
    // Writes the room's list to path, UTF-8, one birthday a line, as it is read back; returns
    // false where it cannot be written.
    bool saveList(const QString &path) const;
    // The class's room, while it is open; else nullptr.
    ClassRoomDialog *classRoom() const { return m_classRoom; }

signals:
    // The user's room stands at people, with the exact chance that a room of that size has what
    // it has; nullopt where there is no room to mark.
    void roomEntered(std::optional<double> people, double chance);

private:
    // Tells the class's room, where it is open, the question and year it is read for.
    void tellClassRoom();
    // Tells the exact value value (figure as a double) for the room entered.
    void showExact(const QString &value, double figure);

    std::unique_ptr<Ui::YourRoomPanel> m_ui;
    const RoomSetting *m_setting = nullptr;
    RoomView *m_view = nullptr;
    EvaluationWorker m_exact; // the exact value, where the table shown has not got it
    std::optional<std::uint64_t> m_enteredPeople;
    bool m_enteredHasEvent = false;
    QTimer m_readTimer;
    ClassRoomDialog *m_classRoom = nullptr;
};

} // namespace explorer
