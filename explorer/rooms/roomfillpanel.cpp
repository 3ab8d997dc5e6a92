/*
 * Fills a room a person at a time, by hand or on a timer, until someone makes a match or the room
 * is full. The year, question and seed come from a shared RoomSetting, and the room is drawn by a
 * shared RoomView, so share must be called before anyone is added. fillRoom starts and pauses the
 * timer, and its ticks and the step button both go through addPerson, which ends in showFilling.
 * The sizes of matched rooms gather in a tally that lasts until forget.
 */
#include "roomfillpanel.h"
#include "ui_roomfillpanel.h"

#include "calendarview.h"
#include "daytext.h"
#include "localfigures.h"
#include "roomsetting.h"
#include "roomview.h"
#include "wheelguard.h"

#include <QKeySequence>
#include <QScrollArea>
#include <QShortcut>

#include <numeric>

namespace explorer {

namespace {

// Returns "person 7", "persons 7 and 22" or "persons 3, 7 and 22", numbered from 1.
QString peopleNamed(const std::vector<std::size_t> &people)
{
    // The list must not be empty, as takeLast needs an element. One person gets the singular;
    // indexes 6 and 21 give "persons 7 and 22".
    QStringList numbers;
    for (const std::size_t person : people)
        numbers << QString::number(person + 1);
    if (numbers.size() == 1)
        return RoomFillPanel::tr("person %1").arg(numbers.front());
    const QString last = numbers.takeLast();
    return RoomFillPanel::tr("persons %1 and %2").arg(numbers.join(QLatin1String(", ")), last);
}

} // namespace

RoomFillPanel::RoomFillPanel(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::RoomFillPanel>())
{
    m_ui->setupUi(this);
    showNote(m_ui->fillLabel, {});
    connect(m_ui->fillButton, &QPushButton::clicked, this, &RoomFillPanel::fillRoom);
    connect(m_ui->stepButton, &QPushButton::clicked, this, &RoomFillPanel::addPerson);
    auto *fill = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    connect(fill, &QShortcut::activated, this, &RoomFillPanel::fillRoom);
    connect(&m_fillTimer, &QTimer::timeout, this, &RoomFillPanel::addPerson);
    connect(m_ui->paceBox, &QSpinBox::valueChanged, this,
            [this](int pace) { m_fillTimer.setInterval(1000 / pace); });
    // Set once by hand, as valueChanged is silent about the box's first value. A pace of 8 people
    // a second makes 125 ms; the box's least value must be above 0.
    m_fillTimer.setInterval(1000 / m_ui->paceBox->value());
    guardFromWheel(m_ui->paceBox);
}

// Defaulted where the Ui class is complete, as unique_ptr needs it to be for deletion.
RoomFillPanel::~RoomFillPanel() = default;

// Keeps plain pointers and owns neither object: both must outlive their use here. Changes in the
// setting are seen at the next step without another call.
void RoomFillPanel::share(const RoomSetting *setting, RoomView *view)
{
    m_setting = setting;
    m_view = view;
}

// Leaves m_filling alone, so that the same room can be gone on with.
void RoomFillPanel::pause()
{
    m_fillTimer.stop();
    m_ui->fillButton->setText(tr("Fill a room"));
}

void RoomFillPanel::yearChanged(bool hasRooms)
{
    // The room was built from the former year, so it cannot go on in the new one. The tally and
    // the room number stay; forget clears those.
    m_filling.reset();
    m_fillTimer.stop();
    m_ui->fillButton->setEnabled(hasRooms);
    m_ui->stepButton->setEnabled(hasRooms);
}

// Drops the tally and numbering as well as the room, so that the next room is number 1 again and
// no average mixes rooms from before and after.
void RoomFillPanel::forget()
{
    m_filling.reset();
    pause();
    m_tally.clear();
    m_fillNumber = 0;
    showNote(m_ui->fillLabel, {});
}

void RoomFillPanel::fillRoom()
{
    // A press while the timer runs is a pause: the room stays and the next press resumes it.
    if (m_fillTimer.isActive()) {
        m_fillTimer.stop();
        m_ui->fillButton->setText(tr("Fill a room"));
        return;
    }
    // readYear comes before the test of year, which may still be null afterwards; then no room is
    // begun.
    if (m_setting->yearPending)
        m_setting->readYear();
    if (!m_setting->year)
        return;
    if (!m_filling || m_filling->isFull())
        m_filling.reset();
    // Adds the first person now rather than one interval later, and creates the room if needed, so
    // m_filling is tested only after this.
    addPerson();
    // The class watches the calendar fill, where the panel scrolls.
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(up)) {
            area->ensureWidgetVisible(m_view->calendar(), 0, 0);
            break;
        }
    }
    // Without a seed there may be no room, and a room may be full after one person; the timer is
    // left stopped in both cases.
    if (m_filling && !m_filling->isFull()) {
        m_fillTimer.start();
        m_ui->fillButton->setText(tr("Pause"));
        // Space, on the button beside it, adds the next person by hand.
        m_ui->stepButton->setFocus();
    }
}

// Every person comes through here, whether from a click, a tick or fillRoom. Without a year or a
// seed it returns before touching the room.
void RoomFillPanel::addPerson()
{
    if (m_setting->yearPending)
        m_setting->readYear();
    const auto fillSeed = m_setting->seed();
    if (!m_setting->year || !fillSeed)
        return;
    // A room keeps the question and seed it was begun with; later ones count from the next room.
    // m_fillNumber is passed and then raised, so the room built with 0 is shown as room 1.
    if (!m_filling || m_filling->isFull())
        m_filling = std::make_unique<simulation::FilledRoom>(
            m_setting->year->year, m_setting->question, *fillSeed, m_fillNumber++);
    if (m_filling->addPerson() || m_filling->isFull()) {
        m_fillTimer.stop();
        m_ui->fillButton->setText(tr("Fill a room"));
        // A room that is full without a match is left out of the tally, whose figures are people
        // needed for a match.
        if (m_filling->match())
            m_tally.push_back(m_filling->birthdays().size());
    }
    // Follows the tally, so that the new size is in the text, and precedes roomFilled, so that the
    // view is up to date when the signal goes out.
    showFilling();
    if (m_filling->match())
        emit roomFilled();
}

// Needs a year and a room, both certain when addPerson calls it. The view is redrawn first and the
// match note set last, onto the room just shown.
void RoomFillPanel::showFilling()
{
    const simulation::RoomYear &year = *m_setting->year;
    const simulation::RoomQuestion &question = m_setting->question;
    const auto &birthdays = m_filling->birthdays();
    m_view->showRoom(
        year, birthdays, m_filling->givenDay(),
        tr("Filling room %1, %Ln person(s)", nullptr, int(birthdays.size())).arg(m_fillNumber),
        question, this);
    const auto dayOf = [&](std::size_t person) { return dayText(year, birthdays[person]); };
    QString text;
    if (const auto &match = m_filling->match()) {
        const QString person = tr("Person %1").arg(match->person + 1);
        const QString day = dayOf(match->person);
        switch (question.event) {
        case simulation::Event::Any:
        case simulation::Event::Pairs:
            // Differing days are told as a distance, equal days as shared, even when near
            // birthdays count. With within at 2, March 3 and March 5 are apart, two on March 3
            // share. The first of with stands for the others' day.
            if (question.within > 0 && birthdays[match->with.front()] != birthdays[match->person])
                text = tr("%1, born on %2, is at most %n day(s) apart from %3, born on %4.",
                          nullptr, int(question.within))
                           .arg(person, day, peopleNamed(match->with), dayOf(match->with.front()));
            else
                text = tr("%1 shares %2 with %3.").arg(person, day, peopleNamed(match->with));
            break;
        case simulation::Event::Given:
            // With nobody in with, the match is with the given person alone. The event needs
            // givenDay() to be set, as it is read unchecked.
            text = match->with.empty()
                ? tr("%1 shares the given person's birthday, %2.")
                      .arg(person, dayText(year, *m_filling->givenDay()))
                : tr("%1 shares the given person's birthday, %2, with %3.")
                      .arg(person, dayText(year, *m_filling->givenDay()), peopleNamed(match->with));
            break;
        case simulation::Event::Everyone:
            text = tr("With %1, no one is alone on a birthday.").arg(peopleNamed({match->person}));
            break;
        }
    } else if (m_filling->isFull()) {
        text = tr("%1 people and no match yet: the room is full.").arg(birthdays.size());
    } else {
        text = tr("%n person(s), no match yet.", nullptr, int(birthdays.size()));
    }
    // Copied before the tally follows, because the note above the calendar holds only the match.
    const QString matchText = text;
    // The tally of rooms filled to their match, the last ones by name.
    if (!m_tally.empty()) {
        QStringList last;
        // Lists twelve rooms at most: 14 rooms start at index 2. Comparing before subtracting
        // keeps a small unsigned size from wrapping round.
        for (std::size_t i = m_tally.size() > 12 ? m_tally.size() - 12 : 0; i < m_tally.size(); ++i)
            last << localCount(m_tally[i]);
        // Taken over the whole tally, so it can differ from the average of the twelve listed. The
        // tally is not empty here, so the division holds.
        const double mean =
            double(std::accumulate(m_tally.begin(), m_tally.end(), std::size_t(0))) /
            double(m_tally.size());
        text += QLatin1Char(' ') +
            (m_tally.size() == 1 ? tr("1 room filled, taking %1 people.").arg(m_tally.front())
                                 : tr("%1 rooms filled, taking %2 people (on average %3).")
                                       .arg(localCount(m_tally.size()),
                                            last.join(figureSeparator()), localFixed(mean, 1)));
    }
    showNote(m_ui->fillLabel, text);
    // Above the calendar too, where the class is looking.
    if (m_filling->match())
        //: %2 is a whole sentence: "Person 29 shares March 3 with person 7."
        m_view->setNote(tr("Filling room %1 — %2").arg(m_fillNumber).arg(matchText));
}

} // namespace explorer
