#include "roomview.h"
#include "ui_roomview.h"

#include "calendarview.h"
#include "daytext.h"
#include "roomsetting.h"

#include <algorithm>
#include <map>
#include <set>

namespace explorer {

RoomView::RoomView(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::RoomView>())
{
    m_ui->setupUi(this);
    showNote(m_ui->roomLabel, {});
    m_calendar = new CalendarView;
    m_ui->calendarLayout->insertWidget(1, m_calendar);
}

RoomView::~RoomView() = default;

void RoomView::clearIfShownBy(const QObject *shower)
{
    if (!m_shower || m_shower != shower)
        return;
    m_shower = nullptr;
    m_calendar->setCounts({});
    m_ui->sharedList->clear();
    showNote(m_ui->roomLabel, QString());
}

void RoomView::setNote(const QString &note)
{
    showNote(m_ui->roomLabel, note);
}

void RoomView::setCalendarShown(bool shown)
{
    m_calendar->setVisible(shown);
}

void RoomView::showRoom(const simulation::RoomYear &year,
                        const std::vector<std::uint32_t> &birthdays,
                        std::optional<std::uint32_t> given, const QString &what,
                        const simulation::RoomQuestion &question, const QObject *shower)
{
    m_shower = shower;
    const std::uint64_t days = year.year.days();
    const double measured = simulation::measure(question, birthdays, days, given.value_or(0));
    // The shared days, most people first, as the list and the screen reader read them.
    std::map<std::uint32_t, std::uint32_t> counts;
    for (const std::uint32_t day : birthdays)
        ++counts[day];
    // On a calendar, the shared days; a year of numbered days has no calendar to show, so its
    // list holds every day hit.
    const bool numbered = year.dates.empty();
    std::vector<std::pair<std::uint32_t, std::uint32_t>> shared;
    for (const auto &[day, count] : counts) {
        if (count >= 2 || numbered)
            shared.push_back({day, count});
    }
    std::stable_sort(shared.begin(), shared.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
    m_ui->sharedList->clear();
    if (given)
        m_ui->sharedList->addItem(tr("The given person: %1").arg(dayText(year, *given)));
    for (const auto &[day, count] : shared) {
        if (m_ui->sharedList->count() >= 1000)
            break;
        const QString name = dayText(year, day);
        m_ui->sharedList->addItem(tr("%1: %n person(s)", nullptr, int(count)).arg(name));
    }
    if (shared.empty() || shared.front().second < 2)
        m_ui->sharedList->insertItem(given ? 1 : 0, tr("No day is shared"));
    // The given person's birthday, shared or not, as the answer counts it: within W days.
    std::set<std::uint32_t> near;
    if (given) {
        std::uint64_t sharing = 0;
        for (const auto &[day, count] : counts) {
            if (simulation::daysApart(day, *given, days) <= question.within) {
                sharing += count;
                near.insert(day);
            }
        }
        if (sharing > 0)
            near.insert(*given);
        m_ui->sharedList->insertItem(
            1,
            sharing == 0
                ? tr("No one shares the given person's birthday")
                : tr("%n person(s) share(s) the given person's birthday", nullptr, int(sharing)));
    } else if (question.within > 0 && counts.size() > 1) {
        // Birthdays at most W days apart count as shared: each such pair of days, named.
        std::vector<std::uint32_t> hit;
        for (const auto &[day, count] : counts)
            hit.push_back(day);
        for (std::size_t i = 0; i < hit.size() && m_ui->sharedList->count() < 1000; ++i) {
            const std::uint32_t next = hit[(i + 1) % hit.size()];
            const std::uint64_t distance = simulation::daysApart(hit[i], next, days);
            if (distance > question.within || (hit.size() == 2 && i == 1))
                continue;
            near.insert(hit[i]);
            near.insert(next);
            const QString first = dayText(year, hit[i]);
            const QString second = dayText(year, next);
            m_ui->sharedList->addItem(
                tr("%1 and %2: %n day(s) apart", nullptr, int(distance)).arg(first, second));
        }
        // Near birthdays are what the question counts as shared.
        if (!near.empty()) {
            for (QListWidgetItem *none :
                 m_ui->sharedList->findItems(tr("No day is shared"), Qt::MatchExactly))
                delete none;
        }
    }
    showNote(m_ui->roomLabel, roomText(question, what, measured));
    if (!year.dates.empty()) {
        std::vector<std::uint32_t> calendar(simulation::calendarDates().size());
        for (const auto &[day, count] : counts)
            calendar[simulation::calendarIndex(year.dates[day])] += count;
        std::vector<bool> absent(calendar.size(), true);
        for (const simulation::Date &date : year.dates)
            absent[simulation::calendarIndex(date)] = false;
        // The days that count as shared though no two people have them: near ones, and the
        // given person's with those that share it.
        std::vector<bool> marked(calendar.size(), false);
        for (const std::uint32_t day : near)
            marked[simulation::calendarIndex(year.dates[day])] = true;
        m_calendar->setCounts(std::move(calendar), std::move(absent), std::move(marked));
    }
}

} // namespace explorer
