#pragma once

// A room a class watches fill: one person at a time, at the pace chosen or by hand, until its
// first match, shown on the room view, with the tally of the rooms filled so far.

#include "filledroom.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

namespace Ui {
class RoomFillPanel;
}

namespace explorer {

struct RoomSetting;
class RoomView;

class RoomFillPanel : public QWidget
{
    Q_OBJECT

public:
    explicit RoomFillPanel(QWidget *parent = nullptr);
    ~RoomFillPanel() override;

    // Fills rooms of setting's year and question, from its seed, shown on view; both outlive it.
    void share(const RoomSetting *setting, RoomView *view);

    // Starts filling a room one person at a time at the pace chosen, or pauses the filling; a
    // room filled to its match starts a new one.
    void fillRoom();
    // Adds one person to the room being filled, starting one where none is.
    void addPerson();
    void pause();
    // How many people each room filled to its match took, in order.
    const std::vector<std::size_t> &filledRooms() const { return m_tally; }
    // Drops the room being filled: its year is no longer the one chosen; fills rooms of the new
    // one where there is one.
    void yearChanged(bool hasRooms);
    // Drops the room being filled and the tally, for a new question.
    void forget();

signals:
    // A room being filled reached its first match.
    void roomFilled();

private:
    void showFilling();

    std::unique_ptr<Ui::RoomFillPanel> m_ui;
    const RoomSetting *m_setting = nullptr;
    RoomView *m_view = nullptr;
    std::unique_ptr<simulation::FilledRoom> m_filling;
    std::uint64_t m_fillNumber = 0;
    std::vector<std::size_t> m_tally;
    QTimer m_fillTimer;
};

} // namespace explorer
