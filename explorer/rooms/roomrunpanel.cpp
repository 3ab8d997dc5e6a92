/*
 * Draws single rooms, runs many rooms of one size or of a series of sizes, and shows the exact
 * value beside a drawn room or a single run. Input passes through roomSize and seed, which mark a
 * bad field and return nullopt, and the year comes from the shared setting, read first if still
 * pending. m_run works in the background and reports through progressed and finished;
 * m_runningSizes decides whether an end goes to showRun or on to the next size. m_exact delivers
 * its answers by signal too. share must come before any drawing or running, which use m_setting
 * unchecked.
 */
#include "roomrunpanel.h"
#include "ui_roomrunpanel.h"

#include "counttext.h"
#include "fieldmark.h"
#include "localfigures.h"
#include "messages.h"
#include "roomfillpanel.h"
#include "roomsetting.h"
#include "roomview.h"
#include "wheelguard.h"

#include <QKeySequence>
#include <QShortcut>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace explorer {

namespace {

// Sizes typed by hand are held to this in roomSize; a run of every size has its own limit from
// options.
constexpr std::uint64_t kMostRoomPeople = 1000000;

} // namespace

RoomRunPanel::RoomRunPanel(QWidget *parent)
    : QGroupBox(parent), m_ui(std::make_unique<Ui::RoomRunPanel>())
{
    m_ui->setupUi(this);
    showNote(m_ui->shareLabel, {});
    showNote(m_ui->exactLabel, {});
    // Taken as typed, and marked where they hold no size or seed, never read as another one.
    m_ui->sizeEdit->setMaxLength(30);
    // The largest seed has 20 digits. A limit of 20 would cut 184467440737095516150 to
    // 18446744073709551615, a valid seed that nobody typed; with 30 the whole number stays and is
    // marked.
    m_ui->seedEdit->setMaxLength(30);
    // Called for the mark it sets or clears on the field; the value returned is not used here.
    connect(m_ui->sizeEdit, &QLineEdit::textChanged, this, [this] { roomSize(); });
    connect(m_ui->seedEdit, &QLineEdit::textChanged, this, [this] { seed(); });
    // The panel scrolls under the wheel; the number of rooms changes only once it is chosen.
    guardFromWheel(m_ui->roomsBox);
    // Progress is counted in thousandths, whatever the number of rooms.
    m_ui->progressBar->setRange(0, 1000);
    m_ui->progressBar->setValue(0);
    // The shortcut also works while the run button is disabled; RoomRun then stops the run still
    // going and does not tell its end.
    auto *run = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    connect(run, &QShortcut::activated, this, &RoomRunPanel::runRooms);
    connect(m_ui->drawButton, &QPushButton::clicked, this, &RoomRunPanel::drawRoom);
    connect(m_ui->runButton, &QPushButton::clicked, this, &RoomRunPanel::runRooms);
    connect(m_ui->stopButton, &QPushButton::clicked, this, &RoomRunPanel::stopRooms);
    connect(m_ui->everySizeButton, &QPushButton::clicked, this, &RoomRunPanel::runEverySize);
    auto *everySize = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), this);
    connect(everySize, &QShortcut::activated, this, &RoomRunPanel::runEverySize);
    auto *follow = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    connect(follow, &QShortcut::activated, m_ui->followBox, &QCheckBox::toggle);
    connect(m_ui->yearBox, &QComboBox::currentIndexChanged, this, &RoomRunPanel::yearChosen);
    const auto nameRun = [this](int rooms) {
        m_ui->runButton->setText(tr("Run %1 rooms").arg(localCount(std::uint64_t(rooms))));
    };
    // valueChanged comes only with a change, so the button gets its first text here.
    nameRun(m_ui->roomsBox->value());
    connect(m_ui->roomsBox, &QSpinBox::valueChanged, this, nameRun);
    // textEdited is for typing only, unlike textChanged: a new seed typed in starts again at its
    // first room, while setText leaves the count alone.
    connect(m_ui->seedEdit, &QLineEdit::textEdited, this, [this] { m_nextRoom = 0; });
    connect(m_ui->followBox, &QCheckBox::toggled, this, [this](bool follows) {
        m_ui->sizeEdit->setReadOnly(follows);
        followTarget();
    });
    connect(&m_exact, &EvaluationWorker::answered, this,
            [this](const std::vector<calculator::Table> &tables) {
                const auto &cell = tables.front().rows.front()[1];
                showExact(cell ? QString::fromStdString(*cell) : tr("n/a"));
            });
    connect(&m_exact, &EvaluationWorker::refused, this, [this](const calculator::Refusal &refusal) {
        showNote(
            m_ui->exactLabel,
            m_ui->exactLabel->text() + QLatin1Char(' ') +
                tr("No exact value: %1").arg(QString::fromStdString(options::describe(refusal))));
    });
    connect(&m_run, &RoomRun::progressed, this, [this](std::uint64_t done, std::uint64_t rooms) {
        if (!m_runningSizes) {
            // Multiplied before the whole-number division: 250 of 1000 rooms give 250, where done
            // / rooms alone would be 0 until the end.
            m_ui->progressBar->setValue(int(1000 * done / rooms));
            return;
        }
        // Of every size: the sizes run, and this one's share.
        const double sizes = double(m_sizesRun.size() + m_sizesToRun.size() + 1);
        m_ui->progressBar->setValue(
            int(1000 * (double(m_sizesRun.size()) + double(done) / double(rooms)) / sizes));
    });
    // Ends of a single run and of one size among many both arrive here, after the event loop has
    // delivered them. The size just run is still at the front of m_sizesToRun and is taken off
    // here, so the next one moves up before runNextSize is called.
    connect(&m_run, &RoomRun::finished, this, [this](const simulation::RunResult &result) {
        if (!m_runningSizes) {
            showRun(result);
            return;
        }
        if (m_sizesToRun.empty())
            return;
        const std::uint64_t people = m_sizesToRun.front();
        m_sizesToRun.erase(m_sizesToRun.begin());
        // A run stopped before its first room has no mean to show, so its size is left out of the
        // results.
        if (result.rooms > 0) {
            const simulation::Interval interval =
                simulation::intervalOf(result, m_setting->question.event);
            const simulation::SimulatedSize size {double(people), result.mean(), interval.low,
                                                  interval.high};
            m_sizesRun.push_back(size);
            emit sizesRun(m_sizesRun);
        }
        // With the list emptied, runNextSize takes its closing branch, which sets the buttons back
        // and emits runEnded.
        if (result.stopped)
            m_sizesToRun.clear();
        runNextSize();
    });
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The last nine digits of the clock in microseconds: 1700000123456789 gives 123456789. Set
    // after the connections above, so the field is checked at once.
    m_ui->seedEdit->setText(QString::number(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count() % 1000000000));
}

RoomRunPanel::~RoomRunPanel() = default;

// Only the pointers are kept, so later changes to the setting are seen here without another call.
void RoomRunPanel::share(const RoomSetting *setting, RoomView *view)
{
    m_setting = setting;
    m_view = view;
    m_ui->fillPanel->share(setting, view);
}

RoomFillPanel *RoomRunPanel::fillPanel() const
{
    return m_ui->fillPanel;
}

QWidget *RoomRunPanel::firstButton() const
{
    return m_ui->drawButton;
}

void RoomRunPanel::setYears(const QStringList &names)
{
    // Filled anew only where the years differ: a new list lays the panel out again.
    QStringList shown;
    for (int i = 0; i < m_ui->yearBox->count(); ++i)
        shown << m_ui->yearBox->itemText(i);
    if (names == shown)
        return;
    const QString chosen = m_ui->yearBox->currentText();
    // Clearing and refilling the box would emit currentIndexChanged, and so have the year read
    // from a half-filled list.
    const QSignalBlocker quiet(m_ui->yearBox);
    m_ui->yearBox->clear();
    m_ui->yearBox->addItems(names);
    // The year chosen before is found again by its name, as its place may have moved; if it is
    // gone, findText gives -1 and the first year is taken.
    m_ui->yearBox->setCurrentIndex(std::max(0, m_ui->yearBox->findText(chosen)));
}

// An empty box has index -1, returned as 0, so the caller must check the index against its number
// of models.
std::size_t RoomRunPanel::chosenYear() const
{
    return std::size_t(std::max(0, m_ui->yearBox->currentIndex()));
}

// A run still going keeps both run buttons disabled; its end enables them if there is a year by
// then. Numbering of drawn rooms starts again, as they now come from another year.
void RoomRunPanel::yearChanged()
{
    const bool rooms = bool(m_setting->year);
    m_ui->drawButton->setEnabled(rooms);
    m_ui->runButton->setEnabled(rooms && !m_run.isRunning());
    m_ui->everySizeButton->setEnabled(rooms && !m_run.isRunning());
    m_nextRoom = 0;
    followTarget();
}

void RoomRunPanel::stopRooms()
{
    // The buttons are not touched here: the run's end is queued and sets them in showRun or
    // runNextSize.
    m_run.stop();
}

// Only a run of every size is stopped. As m_runningSizes is false when its end arrives, that end
// goes to showRun, which sets the buttons back. The empty list is emitted so that listeners drop
// the sizes they show.
void RoomRunPanel::forgetSizes()
{
    if (m_runningSizes) {
        m_runningSizes = false;
        m_sizesToRun.clear();
        m_run.stop();
    }
    if (!m_sizesRun.empty()) {
        m_sizesRun.clear();
        emit sizesRun(m_sizesRun);
    }
}

void RoomRunPanel::askExact(std::uint64_t people)
{
    if (!m_setting->settings)
        return;
    // From the table shown where it has the room's size; else computed.
    if (const auto kept = keptExactValue(*m_setting, people)) {
        // An earlier request may still be out, and its late answer would replace the value shown
        // here.
        m_exact.cancel();
        showExact(QString::fromStdString(kept->first));
        return;
    }
    m_exact.evaluate(exactRequest(*m_setting, people));
}

void RoomRunPanel::showExact(const QString &value)
{
    showNote(m_ui->exactLabel,
             m_setting->question.event == simulation::Event::Pairs
                 ? tr("Exact expectation: %1").arg(localDecimal(value.toStdString()))
                 : tr("Exact probability: %1").arg(localDecimal(value.toStdString())));
}

void RoomRunPanel::setTargets(const calculator::Table &targets)
{
    m_targets = targets;
    followTarget();
}

// Looks for the row named like the chosen year and copies its group size into the field. Where no
// row fits, or its size is empty, the field keeps what it had.
void RoomRunPanel::followTarget()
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

// Reads the size and also sets or clears the field's mark. "23" gives 23; an empty field, "0" and
// "1000001" are marked and give nullopt.
std::optional<std::uint64_t> RoomRunPanel::roomSize() const
{
    bool ok = false;
    const qulonglong people = m_ui->sizeEdit->text().toULongLong(&ok);
    const bool fits = ok && people >= 1 && people <= kMostRoomPeople;
    explorer::markField(m_ui->sizeEdit, fits ? QString() : tr("A room holds 1 to 1000000 people"));
    if (!fits)
        return std::nullopt;
    return people;
}

// 0 is a valid seed, so callers test whether there is a value, not whether it is nonzero.
std::optional<std::uint64_t> RoomRunPanel::seed() const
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

void RoomRunPanel::drawRoom()
{
    // Comes before the size is read, because reading the year can change the size through
    // followTarget.
    if (m_setting->yearPending)
        m_setting->readYear();
    // Both fields are read before either is tested, so that two bad ones are both marked.
    const auto people = roomSize();
    const auto drawn = seed();
    if (!m_setting->year || !people || !drawn)
        return;
    std::uint32_t given = 0;
    // Counted up only after the checks, so a refused click skips no room. Numbers start at 0 here
    // and at 1 in the title: the first room drawn is room 0, shown as "Room 1".
    const std::uint64_t room = m_nextRoom++;
    const auto birthdays =
        simulation::drawRoom(m_setting->year->year, *people, *drawn, room, &given);
    const simulation::RoomQuestion &question = m_setting->question;
    m_view->showRoom(*m_setting->year, birthdays,
                     question.event == simulation::Event::Given ? std::optional(given)
                                                                : std::nullopt,
                     tr("Room %1 of seed %2, %Ln person(s)", nullptr, int(birthdays.size()))
                         .arg(room + 1)
                         .arg(m_ui->seedEdit->text()),
                     question, this);
    askExact(*people);
}

void RoomRunPanel::runRooms()
{
    if (m_setting->yearPending)
        m_setting->readYear();
    const auto people = roomSize();
    const auto runSeed = seed();
    if (!m_setting->year || !people || !runSeed)
        return;
    const std::uint64_t rooms = std::uint64_t(m_ui->roomsBox->value());
    // A run of every size still going gives way.
    m_runningSizes = false;
    // Nothing is left for runNextSize to go on with, and the end of the size interrupted is
    // dropped by RoomRun once the new run starts.
    m_sizesToRun.clear();
    m_ui->progressBar->setValue(0);
    m_ui->runButton->setEnabled(false);
    m_ui->everySizeButton->setEnabled(false);
    m_ui->stopButton->setEnabled(true);
    showNote(m_ui->shareLabel,
             tr("Running %1 rooms of %2 people…").arg(localCount(rooms), localCount(*people)));
    askExact(*people);
    m_run.start(m_setting->question, m_setting->year->year, *people, rooms, *runSeed);
}

void RoomRunPanel::showRun(const simulation::RunResult &result)
{
    m_lastRun = result;
    // The year may have changed or gone during the run, so the buttons follow the present one.
    const bool rooms = bool(m_setting->year);
    m_ui->runButton->setEnabled(rooms);
    m_ui->everySizeButton->setEnabled(rooms);
    m_ui->stopButton->setEnabled(false);
    // A stopped run leaves the bar where it stood; a whole one fills it, even if the last progress
    // told was short of the end.
    m_ui->progressBar->setValue(result.stopped ? m_ui->progressBar->value() : 1000);
    showNote(m_ui->shareLabel, runText(m_setting->question, result));
    emit runEnded();
}

void RoomRunPanel::runEverySize()
{
    if (m_setting->yearPending)
        m_setting->readYear();
    const auto runSeed = seed();
    if (!m_setting->year || !runSeed || !m_setting->settings)
        return;
    // Up to 100 sizes of the range, spread as the chart spreads them, of rooms of at most a
    // million people.
    const calculator::Request &request = m_setting->settings->request;
    // The range is cut to sizes that can be run. If nothing remains, first is above last, the list
    // stays empty and the earlier results are kept.
    const double first = std::max(1.0, request.firstPeople.toDouble());
    const double last =
        std::min(double(options::kMostSimulatedPeople), request.lastPeople.toDouble());
    std::vector<std::uint64_t> sizes;
    if (first <= last) {
        // From 1 to 1000 the steps are even, and halfway (t = 0.5) gives 500.5, rounded to 501.
        // From 1 to 1000000 they are even in the logarithm, and halfway gives 1000.
        const bool logSpaced = last > 1000 * first;
        const std::size_t count = options::kMostSimulatedSizes;
        for (std::size_t i = 0; i < count; ++i) {
            // A single size would otherwise divide by 0.
            const double t = count == 1 ? 0 : double(i) / double(count - 1);
            const double size =
                logSpaced ? first * std::pow(last / first, t) : first + (last - first) * t;
            const auto whole = std::uint64_t(std::llround(size));
            // In a short range neighbouring steps round to the same size: 1 to 10 gives at most
            // ten sizes. Keeping only larger ones makes the list strictly rising.
            if (sizes.empty() || whole > sizes.back())
                sizes.push_back(whole);
        }
    }
    if (sizes.empty())
        return;
    m_sizesToRun = std::move(sizes);
    m_sizesRun.clear();
    emit sizesRun(m_sizesRun);
    // Kept for the whole series, so typing in the seed field meanwhile does not change the sizes
    // still to come. From seed 5 the first three sizes use 5, 6 and 7.
    m_sizesSeed = *runSeed;
    m_runningSizes = true;
    m_ui->progressBar->setValue(0);
    m_ui->runButton->setEnabled(false);
    m_ui->everySizeButton->setEnabled(false);
    m_ui->stopButton->setEnabled(true);
    runNextSize();
}

// Starts one size and returns; the finished handler calls it again, so the window stays responsive
// between sizes. The series also ends here if the year has gone in the meantime.
void RoomRunPanel::runNextSize()
{
    if (m_sizesToRun.empty() || !m_setting->year) {
        m_runningSizes = false;
        m_ui->runButton->setEnabled(bool(m_setting->year));
        m_ui->everySizeButton->setEnabled(bool(m_setting->year));
        m_ui->stopButton->setEnabled(false);
        m_ui->progressBar->setValue(1000);
        showNote(
            m_ui->shareLabel,
            tr("Rooms were run for %1 group sizes; the chart shows each with its 95 % interval.")
                .arg(m_sizesRun.size()));
        // Told once for the whole series, not after each size, which sizesRun reports.
        emit runEnded();
        return;
    }
    // Read again for each size, so a number changed during the series applies from the next size
    // on.
    const std::uint64_t rooms = std::uint64_t(m_ui->roomsBox->value());
    showNote(m_ui->shareLabel,
             tr("Running %1 rooms of %2 people (size %3 of %4)…")
                 .arg(localCount(rooms), localCount(m_sizesToRun.front()))
                 .arg(m_sizesRun.size() + 1)
                 .arg(m_sizesRun.size() + m_sizesToRun.size()));
    // Each size its own rooms: the seed moved on by the size's place.
    m_run.start(m_setting->question, m_setting->year->year, m_sizesToRun.front(), rooms,
                m_sizesSeed + m_sizesRun.size());
}

} // namespace explorer
