#include "roompanel.h"

#include "counttext.h"
#include "ui_roompanel.h"

#include "calendarview.h"
#include "daytext.h"
#include "fieldmark.h"
#include "messages.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QMetaObject>
#include <QShortcut>

#include <chrono>
#include <cmath>
#include <set>

namespace explorer {

namespace {

constexpr std::uint64_t kMostRoomPeople = 1000000;

} // namespace

QString RoomPanel::grouped(std::uint64_t count)
{
    QLocale grouping = QLocale::c();
    grouping.setNumberOptions(QLocale::DefaultNumberOptions);
    return grouping.toString(qulonglong(count));
}

namespace {

// Returns what is wrong with a line of the user's room: "'3/32' has no day 32 in March".
QString badLineText(const explorer::BadLine &bad)
{
    using Fault = explorer::BadLine::Fault;
    QString why;
    switch (bad.fault) {
    case Fault::NoMonth:
        why = RoomPanel::tr("has no month from 1 to 12");
        break;
    case Fault::NoSuchDay:
        why = RoomPanel::tr("has no day %1 in %2")
                  .arg(bad.day)
                  .arg(monthText(bad.month, QLocale::LongFormat));
        break;
    case Fault::NoLeapDay:
        why = RoomPanel::tr("is not a date: %1 has no February 29").arg(bad.year);
        break;
    case Fault::TooFewColumns:
        why = RoomPanel::tr("has too few columns");
        break;
    case Fault::NotDashed:
        why = RoomPanel::tr("is not a date such as 2024-03-03 or 03-03");
        break;
    case Fault::NotSlashed:
        why = RoomPanel::tr("is not a date such as 3/5 or 3/5/2024");
        break;
    case Fault::NotADate:
        why = RoomPanel::tr("is not a date");
        break;
    }
    return QStringLiteral("'%1' %2").arg(QString::fromStdString(bad.text), why);
}

} // namespace

RoomPanel::RoomPanel(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::RoomPanel>())
{
    m_ui->setupUi(this);
    m_calendar = new CalendarView;
    m_ui->calendarLayout->insertWidget(1, m_calendar);
    // Taken as typed, and marked where they hold no size or seed, never read as another one.
    m_ui->sizeEdit->setMaxLength(30);
    m_ui->seedEdit->setMaxLength(30);
    connect(m_ui->sizeEdit, &QLineEdit::textChanged, this, [this] { roomSize(); });
    connect(m_ui->seedEdit, &QLineEdit::textChanged, this, [this] { seed(); });
    m_ui->birthdaysEdit->setPlaceholderText(QString::fromLatin1(
        explorer::kBirthdayForms.data(), qsizetype(explorer::kBirthdayForms.size())));
    m_ui->birthdaysEdit->setToolTip(
        tr("Accepted: %1. Nothing entered is stored.").arg(m_ui->birthdaysEdit->placeholderText()));
    m_ui->progressBar->setRange(0, 1000);
    m_ui->progressBar->setValue(0);
    auto *run = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    connect(run, &QShortcut::activated, this, &RoomPanel::runRooms);
    auto *stop = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    stop->setContext(Qt::WindowShortcut);
    connect(stop, &QShortcut::activated, this, &RoomPanel::stopRooms);
    connect(m_ui->drawButton, &QPushButton::clicked, this, &RoomPanel::drawRoom);
    connect(m_ui->runButton, &QPushButton::clicked, this, &RoomPanel::runRooms);
    connect(m_ui->stopButton, &QPushButton::clicked, this, &RoomPanel::stopRooms);
    connect(m_ui->yearBox, &QComboBox::currentIndexChanged, this, &RoomPanel::chooseYear);
    connect(m_ui->roomsBox, &QSpinBox::valueChanged, this, [this](int rooms) {
        m_ui->runButton->setText(tr("Run %1 rooms").arg(grouped(std::uint64_t(rooms))));
    });
    connect(m_ui->seedEdit, &QLineEdit::textEdited, this, [this] { m_nextRoom = 0; });
    connect(m_ui->followBox, &QCheckBox::toggled, this, [this](bool follows) {
        m_ui->sizeEdit->setReadOnly(follows);
        followTarget();
    });
    m_readTimer.setSingleShot(true);
    m_readTimer.setInterval(150);
    connect(&m_readTimer, &QTimer::timeout, this, &RoomPanel::readEnteredRoom);
    connect(m_ui->birthdaysEdit, &QPlainTextEdit::textChanged, &m_readTimer,
            qOverload<>(&QTimer::start));
    connect(m_ui->openButton, &QPushButton::clicked, this, [this] {
        const QString path =
            QFileDialog::getOpenFileName(this, tr("Open a List of Birthdays"), QString(),
                                         tr("Lists of birthdays (*.txt *.csv);;All files (*)"));
        if (path.isEmpty())
            return;
        QFile file(path);
        // A list of a room's birthdays is small; a larger file is not one, and a named pipe or
        // a device, which could wait or never end, is none.
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) ||
            file.size() > 10'000'000) {
            QMessageBox::warning(this, tr("Open a List of Birthdays"),
                                 tr("Cannot read %1 as a list of birthdays.").arg(path));
            return;
        }
        m_ui->birthdaysEdit->setPlainText(QString::fromUtf8(file.readAll()));
    });
    connect(&m_exact, &EvaluationWorker::answered, this,
            [this](const std::vector<calculator::Table> &tables) {
                const auto &cell = tables.front().rows.front()[1];
                const QString value = cell ? QString::fromStdString(*cell) : tr("n/a");
                m_ui->exactLabel->setText(m_question.event == simulation::Event::Pairs
                                              ? tr("Exact expectation: %1").arg(value)
                                              : tr("Exact probability: %1").arg(value));
            });
    connect(&m_enteredExact, &EvaluationWorker::answered, this,
            [this](const std::vector<calculator::Table> &tables) {
                if (!m_enteredPeople)
                    return;
                const std::string cell = tables.front().rows.front()[1].value_or("0");
                const QString value = QString::fromStdString(cell);
                const double chance = value.toDouble();
                QString text;
                if (m_question.event == simulation::Event::Pairs)
                    text = tr(" The expected number in a room of %1 is %2.")
                               .arg(*m_enteredPeople)
                               .arg(value);
                else if (m_enteredHasEvent)
                    text = tr(" A room of %1 has this with probability %2.")
                               .arg(*m_enteredPeople)
                               .arg(value);
                else
                    text = tr(" A room of %1 has it with probability %2; yours does not.")
                               .arg(*m_enteredPeople)
                               .arg(value);
                m_ui->yourLabel->setText(m_ui->yourLabel->text() + text);
                emit roomEntered(double(*m_enteredPeople), chance);
            });
    for (EvaluationWorker *worker : {&m_exact, &m_enteredExact}) {
        QLabel *label = worker == &m_exact ? m_ui->exactLabel : m_ui->yourLabel;
        connect(worker, &EvaluationWorker::refused, this,
                [label](const calculator::Refusal &refusal) {
                    label->setText(
                        label->text() + QLatin1Char(' ') +
                        tr("No exact value: %1").arg(QString::fromStdString(describe(refusal))));
                });
    }
    connect(&m_run, &RoomRun::progressed, this, [this](std::uint64_t done, std::uint64_t rooms) {
        if (!m_runningSizes) {
            m_ui->progressBar->setValue(int(1000 * done / rooms));
            return;
        }
        // Of every size: the sizes run, and this one's share.
        const double sizes = double(m_sizesRun.size() + m_sizesToRun.size() + 1);
        m_ui->progressBar->setValue(
            int(1000 * (double(m_sizesRun.size()) + double(done) / double(rooms)) / sizes));
    });
    connect(&m_run, &RoomRun::finished, this, [this](const simulation::RunResult &result) {
        if (!m_runningSizes) {
            showRun(result);
            return;
        }
        if (m_sizesToRun.empty())
            return;
        const std::uint64_t people = m_sizesToRun.front();
        m_sizesToRun.erase(m_sizesToRun.begin());
        if (result.rooms > 0) {
            const simulation::Interval interval = simulation::intervalOf(result, m_question.event);
            const simulation::SimulatedSize size {double(people), result.mean(), interval.low,
                                                  interval.high};
            m_sizesRun.push_back(size);
            emit sizesRun(m_sizesRun);
        }
        if (result.stopped)
            m_sizesToRun.clear();
        runNextSize();
    });
    setUpFilling();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    m_ui->seedEdit->setText(QString::number(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count() % 1000000000));
}

RoomPanel::~RoomPanel() = default;

void RoomPanel::fitTo(int width)
{
    QBoxLayout *parts = m_ui->roomLayout;
    int wide = parts->contentsMargins().left() + parts->contentsMargins().right();
    for (QWidget *part : {static_cast<QWidget *>(m_ui->tryGroup), m_ui->calendarColumn,
                          static_cast<QWidget *>(m_ui->yourGroup)})
        wide += part->minimumSizeHint().width() + parts->spacing();
    const auto direction = width >= wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (parts->direction() != direction)
        parts->setDirection(direction);
}

void RoomPanel::setQuestion(const Settings &settings)
{
    m_settings = settings;
    const calculator::Request &request = settings.request;
    if (const std::string identity = calculator::identityOf(request);
        identity != m_questionIdentity) {
        m_questionIdentity = identity;
        forgetFilling();
    }
    m_question = {simulation::eventOf(request.question), request.atLeast, request.within};
    QStringList names;
    for (const calculator::Model &model : request.models)
        names << QString::fromStdString(model.name);
    // Filled anew only where the years differ: a new list lays the panel out again.
    QStringList shown;
    for (int i = 0; i < m_ui->yearBox->count(); ++i)
        shown << m_ui->yearBox->itemText(i);
    if (names != shown) {
        const QString chosen = m_ui->yearBox->currentText();
        const QSignalBlocker quiet(m_ui->yearBox);
        m_ui->yearBox->clear();
        m_ui->yearBox->addItems(names);
        m_ui->yearBox->setCurrentIndex(std::max(0, m_ui->yearBox->findText(chosen)));
    }
    // Reading a year of weights takes a millisecond: not before the chart of the change is
    // painted, unless a room is wanted first.
    m_yearPending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_yearPending)
            chooseYear();
    });
}

void RoomPanel::chooseYear()
{
    m_yearPending = false;
    // A room being filled was drawn from the year before.
    m_filling.reset();
    m_fillTimer.stop();
    m_year.reset();
    m_model = std::size_t(std::max(0, m_ui->yearBox->currentIndex()));
    if (!m_settings || m_model >= m_settings->request.models.size())
        return;
    const calculator::Model &model = m_settings->request.models[m_model];
    // A weights file's days are read again for their dates, which the calculator's model drops,
    // from the text the question was read with; only when its rooms are wanted.
    static const std::string none;
    const std::string &weights =
        model.name == "weights" && m_settings->weightsText ? *m_settings->weightsText : none;
    auto year = simulation::roomYearFor(model, weights);
    if (auto *found = std::get_if<simulation::RoomYear>(&year)) {
        m_year = std::move(*found);
        m_ui->roomLabel->setText(QString()); // which, unlike clear(), does nothing if empty
    } else if (std::get<simulation::NoRooms>(year) == simulation::NoRooms::Weighted) {
        m_ui->roomLabel->setText(tr("rooms are drawn for the named years, weights files and days"));
    } else {
        m_ui->roomLabel->setText(tr("rooms are drawn for years of at most 1000000 days, not %1")
                                     .arg(QString::fromStdString(model.name)));
    }
    m_calendar->setVisible(m_year && !m_year->dates.empty());
    m_ui->drawButton->setEnabled(bool(m_year));
    m_ui->runButton->setEnabled(bool(m_year) && !m_run.isRunning());
    m_ui->fillButton->setEnabled(bool(m_year));
    m_ui->stepButton->setEnabled(bool(m_year));
    m_ui->everySizeButton->setEnabled(bool(m_year) && !m_run.isRunning());
    m_nextRoom = 0;
    followTarget();
    readEnteredRoom();
}

void RoomPanel::setTargets(const calculator::Table &targets)
{
    m_targets = targets;
    followTarget();
}

void RoomPanel::followTarget()
{
    if (!m_ui->followBox->isChecked())
        return;
    const std::string chosen = m_ui->yearBox->currentText().toStdString();
    for (const auto &row : m_targets.rows) {
        if (row.size() > 1 && row[0] == chosen && row[1]) {
            m_ui->sizeEdit->setText(QString::fromStdString(*row[1]));
            return;
        }
    }
}

std::optional<std::uint64_t> RoomPanel::roomSize() const
{
    bool ok = false;
    const qulonglong people = m_ui->sizeEdit->text().toULongLong(&ok);
    const bool fits = ok && people >= 1 && people <= kMostRoomPeople;
    explorer::markField(m_ui->sizeEdit, fits ? QString() : tr("A room holds 1 to 1000000 people"));
    if (!fits)
        return std::nullopt;
    return people;
}

std::optional<std::uint64_t> RoomPanel::seed() const
{
    bool ok = false;
    const qulonglong value = m_ui->seedEdit->text().toULongLong(&ok);
    explorer::markField(m_ui->seedEdit,
                        ok ? QString()
                           : tr("A seed is a whole number from 0 to 18446744073709551615"));
    if (!ok)
        return std::nullopt;
    return value;
}

QString RoomPanel::eventText() const
{
    const auto k = m_question.atLeast;
    const auto w = m_question.within;
    const QString apart =
        w ? tr(" (birthdays at most %n day(s) apart counting)", nullptr, int(w)) : QString();
    switch (m_question.event) {
    case simulation::Event::Any:
        return tr("at least %1 share a birthday%2").arg(k).arg(apart);
    case simulation::Event::Given:
        return tr("at least %1 share the given person's birthday%2").arg(k - 1).arg(apart);
    case simulation::Event::Everyone:
        return tr("everyone shares a birthday with someone");
    case simulation::Event::Pairs:
        break;
    }
    return tr("groups of %1 that share").arg(k);
}

void RoomPanel::drawRoom()
{
    if (m_yearPending)
        chooseYear();
    const auto people = roomSize();
    const auto drawn = seed();
    if (!m_year || !people || !drawn)
        return;
    std::uint32_t given = 0;
    const std::uint64_t room = m_nextRoom++;
    const auto birthdays = simulation::drawRoom(m_year->year, *people, *drawn, room, &given);
    m_showingEntered = false;
    showRoom(*m_year, birthdays,
             m_question.event == simulation::Event::Given ? std::optional(given) : std::nullopt,
             tr("Room %1 of seed %2").arg(room + 1).arg(m_ui->seedEdit->text()));
    askExact(*people, false);
}

void RoomPanel::showRoom(const simulation::RoomYear &year,
                         const std::vector<std::uint32_t> &birthdays,
                         std::optional<std::uint32_t> given, const QString &what)
{
    const std::uint64_t days = year.year.days();
    const double measured = simulation::measure(m_question, birthdays, days, given.value_or(0));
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
            if (simulation::daysApart(day, *given, days) <= m_question.within) {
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
    } else if (m_question.within > 0 && counts.size() > 1) {
        // Birthdays at most W days apart count as shared: each such pair of days, named.
        std::vector<std::uint32_t> hit;
        for (const auto &[day, count] : counts)
            hit.push_back(day);
        for (std::size_t i = 0; i < hit.size() && m_ui->sharedList->count() < 1000; ++i) {
            const std::uint32_t next = hit[(i + 1) % hit.size()];
            const std::uint64_t distance = simulation::daysApart(hit[i], next, days);
            if (distance > m_question.within || (hit.size() == 2 && i == 1))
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
    const bool pairs = m_question.event == simulation::Event::Pairs;
    m_ui->roomLabel->setText(pairs ? tr("%1: %2 people, %3 %4.")
                                         .arg(what)
                                         .arg(birthdays.size())
                                         .arg(measured)
                                         .arg(eventText())
                                   : tr("%1: %2 people; %3: %4.")
                                         .arg(what)
                                         .arg(birthdays.size())
                                         .arg(eventText(), measured > 0 ? tr("yes") : tr("no")));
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

void RoomPanel::askExact(std::uint64_t people, bool forEntered)
{
    if (!m_settings)
        return;
    calculator::Request request = m_settings->request;
    request.models = {request.models[m_model]};
    request.firstPeople = calculator::Integer(people);
    request.lastPeople = calculator::Integer(people);
    request.approximations = false;
    request.exact = false;
    (forEntered ? m_enteredExact : m_exact).evaluate(std::move(request));
}

void RoomPanel::runRooms()
{
    if (m_yearPending)
        chooseYear();
    const auto people = roomSize();
    const auto runSeed = seed();
    if (!m_year || !people || !runSeed)
        return;
    const std::uint64_t rooms = std::uint64_t(m_ui->roomsBox->value());
    // A run of every size still going gives way.
    m_runningSizes = false;
    m_sizesToRun.clear();
    m_ui->progressBar->setValue(0);
    m_ui->runButton->setEnabled(false);
    m_ui->everySizeButton->setEnabled(false);
    m_ui->stopButton->setEnabled(true);
    m_ui->shareLabel->setText(
        tr("Running %1 rooms of %2 people…").arg(grouped(rooms), grouped(*people)));
    askExact(*people, false);
    m_run.start(m_question, m_year->year, *people, rooms, *runSeed);
}

void RoomPanel::showRun(const simulation::RunResult &result)
{
    m_lastRun = result;
    m_ui->runButton->setEnabled(bool(m_year));
    m_ui->everySizeButton->setEnabled(bool(m_year));
    m_ui->stopButton->setEnabled(false);
    m_ui->progressBar->setValue(result.stopped ? m_ui->progressBar->value() : 1000);
    const QString ran = result.stopped ? tr("Stopped after %1 rooms").arg(grouped(result.rooms))
                                       : tr("%1 rooms").arg(grouped(result.rooms));
    if (m_question.event == simulation::Event::Pairs) {
        m_ui->shareLabel->setText(tr("%1: on average %2 %3.")
                                      .arg(ran,
                                           QString::fromStdString(simulation::countText(
                                               result.scaledMean(), result.shift, 4, '.')),
                                           eventText()));
    } else {
        const auto interval = simulation::intervalOf(result, m_question.event);
        m_ui->shareLabel->setText(tr("%1: %2 had %3, a share of %4 (95 % interval %5 to %6).")
                                      .arg(ran, grouped(std::uint64_t(result.total)), eventText())
                                      .arg(result.mean(), 0, 'f', 4)
                                      .arg(interval.low, 0, 'f', 4)
                                      .arg(interval.high, 0, 'f', 4));
    }
    emit runEnded();
}

void RoomPanel::stopRooms()
{
    m_run.stop();
    m_fillTimer.stop();
    m_ui->fillButton->setText(tr("Fill a room"));
}

void RoomPanel::readEnteredRoom()
{
    if (m_yearPending) {
        chooseYear(); // which reads the room
        return;
    }
    // 3/5 is read as the locale writes its dates: 3 May where the day comes first (but in C's
    // own locale, month first).
    const QString format = locale().dateFormat(QLocale::ShortFormat);
    const auto slashes = locale().language() != QLocale::C &&
            format.indexOf(QLatin1Char('d')) < format.indexOf(QLatin1Char('M'))
        ? explorer::SlashOrder::DayFirst
        : explorer::SlashOrder::MonthFirst;
    // The months' names in the user's language too, as the rooms write them.
    std::vector<explorer::MonthName> monthNames;
    for (int month = 1; month <= 12; ++month) {
        for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat}) {
            monthNames.push_back({locale().monthName(month, format).toStdString(), month});
            monthNames.push_back(
                {locale().standaloneMonthName(month, format).toStdString(), month});
        }
    }
    const QString typed = m_ui->birthdaysEdit->toPlainText();
    const explorer::EnteredRoom entered =
        explorer::readBirthdays(typed.toStdString(), slashes, monthNames);
    const QString slashesRead = !typed.contains(QLatin1Char('/')) ? QString()
        : slashes == explorer::SlashOrder::DayFirst
        ? QLatin1Char(' ') + tr("3/5 is read as 3 May, day first, as the locale writes dates.")
        : QLatin1Char(' ') + tr("3/5 is read as March 5, month first, as the locale writes dates.");
    m_ui->badList->clear();
    for (const explorer::BadLine &bad : entered.bad) {
        if (m_ui->badList->count() >= 1000)
            break;
        m_ui->badList->addItem(tr("Line %1: %2").arg(bad.line).arg(badLineText(bad)));
    }
    m_ui->badList->setVisible(!entered.bad.empty());
    m_enteredPeople.reset();
    if (entered.birthdays.empty()) {
        m_ui->yourLabel->setText(entered.bad.empty() ? QString() : tr("No line holds a date."));
        // The room shown was the one that is gone: the calendar and the list show none.
        if (m_showingEntered) {
            m_showingEntered = false;
            m_calendar->setCounts({});
            m_ui->sharedList->clear();
            m_ui->roomLabel->setText(QString());
        }
        emit roomEntered(std::nullopt, 0);
        return;
    }
    if (!m_year || m_year->dates.empty() || !m_settings) {
        m_ui->yourLabel->setText(tr("Your room is read on the calendar: choose a year of dates "
                                    "(365, quarter, gregorian, us-births or a weights file of "
                                    "dates)."));
        emit roomEntered(std::nullopt, 0);
        return;
    }
    // The room's days on the calendar of all 366 dates, so that February 29 counts in any year.
    // For the given-person question, the first line is the given person.
    std::vector<std::uint32_t> days;
    for (const simulation::Date &date : entered.birthdays)
        days.push_back(std::uint32_t(simulation::calendarIndex(date)));
    simulation::RoomYear calendar;
    calendar.dates = simulation::calendarDates();
    calendar.year = simulation::Year::equallyLikely(calendar.dates.size());
    std::optional<std::uint32_t> given;
    if (m_question.event == simulation::Event::Given) {
        given = days.front();
        days.erase(days.begin());
    }
    const double measured =
        simulation::measure(m_question, days, calendar.year.days(), given.value_or(0));
    showRoom(calendar, days, given, tr("Your room"));
    m_showingEntered = true;
    m_enteredPeople = days.size();
    m_enteredHasEvent = measured > 0;
    const QString notRead = entered.bad.empty()
        ? QString()
        : tr(", %n line(s) not read", nullptr, int(entered.bad.size()));
    m_ui->yourLabel->setText(tr("%n person(s)%1.", nullptr, int(days.size())).arg(notRead) +
                             slashesRead);
    if (!days.empty())
        askExact(days.size(), true);
}

} // namespace explorer
