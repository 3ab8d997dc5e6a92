#pragma once

// A room's birthdays on the calendar: twelve rows of days, a month a row, each day shaded by the
// people born on it and the shared days marked with their count. Its accessible description
// names the shared days, as the list beside it does. A click on a day tells that day, so that a
// teacher calling the months out can fill a room a day per person.

#include "roomyear.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace explorer {

class CalendarView : public QWidget
{
    Q_OBJECT

public:
    explicit CalendarView(QWidget *parent = nullptr);

    // Shows counts, the people of each of the 366 dates of calendarDates(); absent holds the
    // dates the year lacks (February 29 of a 365-day year), drawn faint, and shared the dates that
    // count as shared though they hold fewer than two (near birthdays, the given person's).
    void setCounts(std::vector<std::uint32_t> counts, std::vector<bool> absent = {},
                   std::vector<bool> shared = {});
    const std::vector<std::uint32_t> &counts() const { return m_counts; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Returns the date drawn at point, where one is.
    std::optional<simulation::Date> dateAt(const QPointF &point) const;

signals:
    // The user has clicked on the day date.
    void dateClicked(const simulation::Date &date);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    std::vector<std::uint32_t> m_counts;
    std::vector<bool> m_absent;
    std::vector<bool> m_shared;
};

} // namespace explorer
