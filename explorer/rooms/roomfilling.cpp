// The rooms a class watches: one filled a person at a time to its first match, and rooms run for
// every group size of the chart.

#include "roompanel.h"
#include "ui_roompanel.h"

#include "calendarview.h"
#include "daytext.h"

#include "options.h"

#include <QKeySequence>
#include <QScrollArea>
#include <QShortcut>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace explorer {

namespace {

// Returns "person 7", "persons 7 and 22" or "persons 3, 7 and 22", numbered from 1.
QString peopleNamed(const std::vector<std::size_t> &people)
{
    // Needs at least one person, since takeLast must have something to take. Indexes 2, 6 and 21
    // become "3", "7" and "22"; the last is taken off and the rest joined, for "persons 3, 7 and
    // 22".
    QStringList numbers;
    for (const std::size_t person : people)
        numbers << QString::number(person + 1);
    if (numbers.size() == 1)
        return RoomPanel::tr("person %1").arg(numbers.front());
    const QString last = numbers.takeLast();
    return RoomPanel::tr("persons %1 and %2").arg(numbers.join(QLatin1String(", ")), last);
}

} // namespace

// Call once, after the panel's widgets exist: a second call would connect each button twice, and a
// click would then add two people.
void RoomPanel::setUpFilling()
{
    connect(m_ui->fillButton, &QPushButton::clicked, this, &RoomPanel::fillRoom);
    connect(m_ui->stepButton, &QPushButton::clicked, this, &RoomPanel::addPerson);
    connect(m_ui->everySizeButton, &QPushButton::clicked, this, &RoomPanel::runEverySize);
    auto *fill = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    connect(fill, &QShortcut::activated, this, &RoomPanel::fillRoom);
    auto *everySize = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), this);
    connect(everySize, &QShortcut::activated, this, &RoomPanel::runEverySize);
    connect(&m_fillTimer, &QTimer::timeout, this, &RoomPanel::addPerson);
    auto *follow = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    connect(follow, &QShortcut::activated, m_ui->followBox, &QCheckBox::toggle);
    // The pace is in people a second: 4 gives a tick each 250 ms. The box must not allow 0, which
    // would divide by zero.
    connect(m_ui->paceBox, &QSpinBox::valueChanged, this,
            [this](int pace) { m_fillTimer.setInterval(1000 / pace); });
    // valueChanged does not tell the value the box starts with, so the first interval is set by
    // hand.
    m_fillTimer.setInterval(1000 / m_ui->paceBox->value());
}

// One button starts, pauses and resumes. Pausing stops only the timer and leaves m_filling as it
// is, so the next press goes on with the same room unless it is full.
void RoomPanel::fillRoom()
{
    if (m_fillTimer.isActive()) {
        m_fillTimer.stop();
        m_ui->fillButton->setText(tr("Fill a room"));
        return;
    }
    // A year still to be read is read first, so that the room is not filled from the former one;
    // there may be no year even then.
    if (m_yearPending)
        chooseYear();
    if (!m_year)
        return;
    if (!m_filling || m_filling->isFull())
        m_filling.reset();
    // The first person comes at once instead of after a whole interval.
    addPerson();
    // The class watches the calendar fill, where the panel scrolls.
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(up)) {
            // Only the nearest scroll area around the panel is moved.
            area->ensureWidgetVisible(m_calendar, 0, 0);
            break;
        }
    }
    // addPerson may have begun no room, for want of a seed, or may have left it full; the timer
    // starts in neither case.
    if (m_filling && !m_filling->isFull()) {
        m_fillTimer.start();
        m_ui->fillButton->setText(tr("Pause"));
        // Space, on the button beside it, adds the next person by hand.
        m_ui->stepButton->setFocus();
    }
}

// One step of the filling, shared by the button, the timer and fillRoom. It begins a room where
// there is none or the last is full, adds a person, and ends the run at a match or a full room.
void RoomPanel::addPerson()
{
    if (m_yearPending)
        chooseYear();
    const auto fillSeed = seed();
    if (!m_year || !fillSeed)
        return;
    // The seed is used only here, where a room begins. The number goes in before it is raised: the
    // first room is built with 0, and m_fillNumber is then 1, as the labels count.
    if (!m_filling || m_filling->isFull())
        m_filling = std::make_unique<simulation::FilledRoom>(m_year->year, m_question, *fillSeed,
                                                             m_fillNumber++);
    if (m_filling->addPerson() || m_filling->isFull()) {
        m_fillTimer.stop();
        m_ui->fillButton->setText(tr("Fill a room"));
        // Only rooms that reached a match enter the tally; one that filled up without a match
        // would distort the average.
        if (m_filling->match())
            m_tally.push_back(m_filling->birthdays().size());
    }
    // After the tally, so that the text already counts the room just filled, and before
    // roomFilled, so that its listeners find the room on show.
    showFilling();
    if (m_filling->match())
        emit roomFilled();
}

// Needs both m_year and m_filling, which addPerson has made sure of.
void RoomPanel::showFilling()
{
    const simulation::RoomYear &year = *m_year;
    const auto &birthdays = m_filling->birthdays();
    m_showingEntered = false;
    showRoom(year, birthdays, m_filling->givenDay(), tr("Filling room %1").arg(m_fillNumber));
    const auto dayOf = [&](std::size_t person) { return dayText(year, birthdays[person]); };
    QString text;
    if (const auto &match = m_filling->match()) {
        const QString person = tr("Person %1").arg(match->person + 1);
        const QString day = dayOf(match->person);
        switch (m_question.event) {
        case simulation::Event::Any:
        case simulation::Event::Pairs:
            // Near birthdays are worded apart only when the days differ. With within at 1, March 3
            // and March 4 are "at most 1 day apart", while two people on March 3 share it. Only
            // the first person in with has their day compared and named, so with must not be empty
            // here.
            if (m_question.within > 0 && birthdays[match->with.front()] != birthdays[match->person])
                text = tr("%1, born on %2, is at most %n day(s) apart from %3, born on %4.",
                          nullptr, int(m_question.within))
                           .arg(person, day, peopleNamed(match->with), dayOf(match->with.front()));
            else
                text = tr("%1 shares %2 with %3.").arg(person, day, peopleNamed(match->with));
            break;
        case simulation::Event::Given:
            // An empty with means that nobody but the given person has the day; otherwise the
            // others are named too. givenDay() must hold a day for this event.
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
    // Kept before the tally is added, so that the label above the calendar gets the match alone.
    const QString matchText = text;
    // The tally of rooms filled to their match, the last ones by name.
    if (!m_tally.empty()) {
        QStringList last;
        // At most the last twelve: of 15 rooms it starts at index 3, the fourth. The size is
        // tested first because 5 - 12 would wrap round in an unsigned type.
        for (std::size_t i = m_tally.size() > 12 ? m_tally.size() - 12 : 0; i < m_tally.size(); ++i)
            last << QString::number(m_tally[i]);
        // The average is over all rooms in the tally, not just the twelve listed: 20, 30 and 25
        // people give 25.0.
        const double mean =
            double(std::accumulate(m_tally.begin(), m_tally.end(), std::size_t(0))) /
            double(m_tally.size());
        text += QLatin1Char(' ') +
            (m_tally.size() == 1
                 ? tr("1 room filled, taking %1 people.").arg(m_tally.front())
                 : tr("%1 rooms filled, taking %2 people (on average %3).")
                       .arg(QString::number(m_tally.size()), last.join(QLatin1String(", ")),
                            QString::number(mean, 'f', 1)));
    }
    m_ui->fillLabel->setText(text);
    // Above the calendar too, where the class is looking.
    if (m_filling->match())
        m_ui->roomLabel->setText(tr("Filling room %1: %2").arg(m_fillNumber).arg(matchText));
}

// Returns to the state before any room. With the number back at 0, the same seed, year and
// question begin the same series of rooms again.
void RoomPanel::forgetFilling()
{
    m_filling.reset();
    m_fillTimer.stop();
    m_ui->fillButton->setText(tr("Fill a room"));
    m_tally.clear();
    m_fillNumber = 0;
    m_ui->fillLabel->clear();
    // The sizes still waiting go together with the one running, so that nothing is left for
    // runNextSize to take up.
    if (m_runningSizes) {
        m_runningSizes = false;
        m_sizesToRun.clear();
        m_run.stop();
    }
    // An empty list tells listeners to drop the former results; it is sent only where there were
    // some.
    if (!m_sizesRun.empty()) {
        m_sizesRun.clear();
        emit sizesRun(m_sizesRun);
    }
}

// Makes a rising list of group sizes, then has runNextSize take them one at a time. Without a
// year, a seed or settings nothing changes.
void RoomPanel::runEverySize()
{
    if (m_yearPending)
        chooseYear();
    const auto runSeed = seed();
    if (!m_year || !runSeed || !m_settings)
        return;
    // Up to 100 sizes of the range, spread as the chart spreads them, of rooms of at most a
    // million people.
    const calculator::Request &request = m_settings->request;
    // The range is cut to what can be simulated, from 1 person to kMostSimulatedPeople. If it then
    // ends before it begins, the list stays empty and the former results are kept.
    const double first = std::max(1.0, request.firstPeople.toDouble());
    const double last = std::min(double(kMostSimulatedPeople), request.lastPeople.toDouble());
    std::vector<std::uint64_t> sizes;
    if (first <= last) {
        // Even steps up to a thousandfold range, equal ratios beyond it: 1 to 1000 is still even,
        // 1 to 10000 is not.
        const bool logSpaced = last > 1000 * first;
        const std::size_t count = kMostSimulatedSizes;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = count == 1 ? 0 : double(i) / double(count - 1);
            const double size =
                logSpaced ? first * std::pow(last / first, t) : first + (last - first) * t;
            const auto whole = std::uint64_t(std::llround(size));
            // Rounding repeats sizes in a short range; taking only larger ones keeps the list
            // rising. The range 1 to 5 gives just 1, 2, 3, 4, 5, though a hundred points are
            // tried.
            if (sizes.empty() || whole > sizes.back())
                sizes.push_back(whole);
        }
    }
    if (sizes.empty())
        return;
    m_sizesToRun = std::move(sizes);
    m_sizesRun.clear();
    emit sizesRun(m_sizesRun);
    // Held for the whole series, so that a seed changed meanwhile does not split it.
    m_sizesSeed = *runSeed;
    m_runningSizes = true;
    m_ui->progressBar->setValue(0);
    m_ui->runButton->setEnabled(false);
    m_ui->everySizeButton->setEnabled(false);
    m_ui->stopButton->setEnabled(true);
    runNextSize();
}

// Starts the front size, or ends the series when no size waits or the year is gone. The front is
// not taken off here: it stays in m_sizesToRun while it runs.
void RoomPanel::runNextSize()
{
    if (m_sizesToRun.empty() || !m_year) {
        m_runningSizes = false;
        m_ui->runButton->setEnabled(bool(m_year));
        m_ui->everySizeButton->setEnabled(bool(m_year));
        m_ui->stopButton->setEnabled(false);
        m_ui->progressBar->setValue(1000);
        m_ui->shareLabel->setText(
            tr("Rooms were run for %1 group sizes; the chart shows each with its 95 % interval.")
                .arg(m_sizesRun.size()));
        emit runEnded();
        return;
    }
    // Done and waiting sizes add up to the total: with 2 done and 3 waiting, the label says size 3
    // of 5. The third size runs on the seed plus 2.
    const std::uint64_t rooms = std::uint64_t(m_ui->roomsBox->value());
    m_ui->shareLabel->setText(tr("Running %1 rooms of %2 people (size %3 of %4)…")
                                  .arg(grouped(rooms))
                                  .arg(m_sizesToRun.front())
                                  .arg(m_sizesRun.size() + 1)
                                  .arg(m_sizesRun.size() + m_sizesToRun.size()));
    // Each size its own rooms: the seed moved on by the size's place.
    m_run.start(m_question, m_year->year, m_sizesToRun.front(), rooms,
                m_sizesSeed + m_sizesRun.size());
}

} // namespace explorer
