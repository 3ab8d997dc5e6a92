/*
 * Draws a year as twelve rows of up to 31 day cells, shaded by how many birthdays fall on each,
 * and turns a left click into the date under it. setCounts() supplies three lists indexed like
 * simulation::calendarDates(), and the paint handler reads them on each repaint. Painting and hit
 * testing derive the same grid from the widget's size and labelsWidth(), so a change to the
 * geometry of one must be made in the other.
 */
#include "calendarview.h"

#include "daytext.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace explorer {

CalendarView::CalendarView(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(tr("Calendar of the room"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The lists may be shorter than the calendar: a day past the end of one counts as zero, not absent
// or not marked, here and in paintEvent().
void CalendarView::setCounts(std::vector<std::uint32_t> counts, std::vector<bool> absent,
                             std::vector<bool> marked)
{
    m_counts = std::move(counts);
    m_absent = std::move(absent);
    m_shared = std::move(marked);
    QStringList shared;
    const auto &dates = simulation::calendarDates();
    for (std::size_t day = 0; day < m_counts.size() && day < dates.size(); ++day) {
        // A marked day with fewer than two people has no count worth telling, so it gets its own
        // wording; a marked day with three people is told by its number.
        if (day < m_shared.size() && m_shared[day] && m_counts[day] < 2)
            shared << tr("%1: counts as shared").arg(dateText(dates[day]));
        else if (m_counts[day] >= 2)
            shared << tr("%1: %n person(s)", nullptr, int(m_counts[day])).arg(dateText(dates[day]));
    }
    // The cells are only painted, so this description is how a screen reader learns which days are
    // shared.
    setAccessibleDescription(shared.isEmpty() ? tr("No day is shared.")
                                              : shared.join(QLatin1String("; ")));
    update();
}

namespace {

// Returns the width the months' labels take: the widest short name and a space.
int labelsWidth(const QFontMetrics &metrics)
{
    int widest = 0;
    for (int month = 1; month <= 12; ++month)
        widest =
            std::max(widest, metrics.horizontalAdvance(monthText(month, QLocale::ShortFormat)));
    return widest + metrics.horizontalAdvance(u' ');
}

} // namespace

QSize CalendarView::sizeHint() const
{
    // A month a line of text high, so that the year stays in view beside a room's buttons.
    const int line = fontMetrics().height();
    return {labelsWidth(fontMetrics()) + 31 * line, 12 * line};
}

QSize CalendarView::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    // Cells may shrink to 8 pixels wide, but rows keep a full line of text.
    return {labelsWidth(fontMetrics()) + 31 * 8, 12 * line};
}

// Inverts the layout of paintEvent(). With labels 30 wide and cells 20 by 16, the point (75, 40)
// gives int(2.25) + 1 = 3 for the day and int(2.5) + 1 = 3 for the month: March 3. Absent days are
// not excluded.
std::optional<simulation::Date> CalendarView::dateAt(const QPointF &point) const
{
    const int labels = labelsWidth(fontMetrics());
    const double cellWidth = (width() - labels) / 31.0;
    const double cellHeight = height() / 12.0;
    // Needed before the division below, because int() truncates towards zero and a point just
    // inside the labels would otherwise become day 1.
    if (point.x() < labels || cellWidth <= 0 || cellHeight <= 0)
        return std::nullopt;
    const int month = int(point.y() / cellHeight) + 1;
    const int day = int((point.x() - labels) / cellWidth) + 1;
    // The month is checked first, so that monthLength() is asked only about 1 to 12. Cells past a
    // month's end, such as February 30, give no date.
    if (month < 1 || month > 12 || day < 1 || day > simulation::monthLength(month))
        return std::nullopt;
    return simulation::Date {month, day};
}

void CalendarView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        if (const auto date = dateAt(event->position()))
            emit dateClicked(*date);
    }
    QWidget::mousePressEvent(event);
}

void CalendarView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette colours = palette();
    const int labels = labelsWidth(fontMetrics());
    const double cellWidth = (width() - labels) / 31.0;
    const double cellHeight = height() / 12.0;
    const auto &dates = simulation::calendarDates();
    QColor one = colours.color(QPalette::Highlight);
    one.setAlphaF(0.35f);
    for (int month = 0; month < 12; ++month) {
        painter.setPen(colours.color(QPalette::WindowText));
        painter.drawText(QRectF(0, month * cellHeight, labels, cellHeight), Qt::AlignVCenter,
                         monthText(month + 1, QLocale::ShortFormat));
    }
    for (std::size_t day = 0; day < dates.size(); ++day) {
        // Inset by a pixel on each side, which leaves a gap between neighbouring cells.
        const QRectF box(labels + (dates[day].day - 1) * cellWidth + 1,
                         (dates[day].month - 1) * cellHeight + 1, cellWidth - 2, cellHeight - 2);
        const std::uint32_t count = day < m_counts.size() ? m_counts[day] : 0;
        const bool absent = day < m_absent.size() && m_absent[day];
        QColor fill = colours.color(QPalette::Base);
        const bool marked = day < m_shared.size() && m_shared[day];
        // Two or more people, or a mark, give the full highlight; a single birthday gives the
        // translucent one.
        if (count >= 2 || marked)
            fill = colours.color(QPalette::Highlight);
        else if (count == 1)
            fill = one;
        // Set anew for each cell, since drawing a count changes the pen.
        painter.setPen(absent ? Qt::NoPen : QPen(colours.color(QPalette::Mid)));
        painter.setBrush(absent ? QBrush(Qt::NoBrush) : QBrush(fill));
        painter.drawRect(box);
        if (count >= 2) {
            // A count of two digits or more is drawn smaller, so that it fits its cell.
            const QString text = QString::number(count);
            QFont small = font();
            // A text 16 wide needs 18 with its padding; in a box 12 wide that gives 12 / 18, so a
            // 9 point font is drawn at 6. The size never goes below 4 points.
            const double fits =
                box.width() / std::max(1.0, painter.fontMetrics().horizontalAdvance(text) + 2.0);
            if (fits < 1) {
                small.setPointSizeF(std::max(4.0, font().pointSizeF() * fits));
                painter.setFont(small);
            }
            painter.setPen(colours.color(QPalette::HighlightedText));
            painter.drawText(box, Qt::AlignCenter, text);
            // Restores the full size, from which the next cell's count is measured.
            painter.setFont(font());
        }
    }
}

} // namespace explorer
