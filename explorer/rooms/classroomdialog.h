#pragma once

// The class's room on the projector: the page's address, its join code and QR code large enough
// for the back row, how many phones have joined, and the birthdays sent, which the teacher can
// pause, take out one by one, or clear. Closing it ends the page at once.

#include "calendar.h"
#include "classmatch.h"
#include "rooms.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class ClassRoomDialog;
}

namespace classroom {
class ClassServer;
}

namespace explorer {

class ClassRoomDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ClassRoomDialog(QWidget *parent = nullptr);
    ~ClassRoomDialog() override;

    // Serves the page on address (empty: the first private address of the machine) at port (0:
    // one that is free); returns false, saying why on the dialog, where it cannot.
    bool openRoom(const QString &address = {}, quint16 port = 0);
    // The page's address, once open: "http://192.168.1.20:8080/k7m2q/".
    QString url() const;
    classroom::ClassServer &server() { return *m_server; }
    // Says, for question on the year named model, the first birthday that shares a day, or the
    // exact chance that the next one will (for two sharing on 365 days, quarter or gregorian).
    void setRoomQuestion(const simulation::RoomQuestion &question, const std::string &model);

signals:
    // The room's birthdays, in the order they came, after each change.
    void datesChanged(const std::vector<simulation::Date> &dates);
    // The room is closed: the page is gone.
    void roomClosed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showEntries();
    void showAddress();
    void showMatch(const std::vector<simulation::Date> &dates);
    // The question's year, where its days' weights are known exactly.
    std::optional<classroom::CalendarYear> calendarYear() const;

    std::unique_ptr<Ui::ClassRoomDialog> m_ui;
    std::unique_ptr<classroom::ClassServer> m_server;
    simulation::RoomQuestion m_question;
    std::string m_model;
};

} // namespace explorer
