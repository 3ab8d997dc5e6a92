/*
 * Ties the room panels together through one m_setting, which holds the question, the year read and
 * the values shown, and which both panels get by pointer. setQuestion stores the question but
 * leaves its year unread; chooseYear reads it, from the event loop or earlier through
 * m_setting.readYear, and then tells the panels. Drawing, running and filling are passed on to the
 * run panel and the fill panel inside it, whose signals go out again as this panel's own. fitTo
 * moves the two group boxes between a row beside the calendar and a stack under tabs, a state that
 * showPanel and workArea depend on.
 */
#include "roompanel.h"
#include "ui_roompanel.h"

#include "calendarview.h"
#include "roomfillpanel.h"
#include "roomrunpanel.h"
#include "roomview.h"
#include "yourroompanel.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QShortcut>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace explorer {

RoomPanel::RoomPanel(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::RoomPanel>())
{
    m_ui->setupUi(this);
    // Where the panels are tabs: the one shown over the bar of tabs, just above the calendar, so
    // that the bar is in view with a room's buttons.
    m_titles[0] = m_ui->tryGroup->title();
    // Kept here because fitTo blanks the boxes' own titles while they are tabs, and needs these to
    // put them back.
    m_titles[1] = m_ui->yourGroup->title();
    m_tabbedParts = new QWidget(this);
    auto *tabbedLayout = new QVBoxLayout(m_tabbedParts);
    tabbedLayout->setContentsMargins(0, 0, 0, 0);
    tabbedLayout->setSpacing(0);
    m_tabbedPanels = new QVBoxLayout;
    m_tabbedPanels->setContentsMargins(0, 0, 0, 0);
    m_tabBar = new QTabBar;
    m_tabBar->setObjectName(QStringLiteral("roomTabs"));
    m_tabBar->setShape(QTabBar::RoundedSouth);
    m_tabBar->setDrawBase(false);
    m_tabBar->setExpanding(false);
    m_tabBar->addTab(m_titles[0]);
    m_tabBar->addTab(m_titles[1]);
    tabbedLayout->addLayout(m_tabbedPanels);
    tabbedLayout->addWidget(m_tabBar, 0, Qt::AlignLeft);
    m_tabbedParts->hide();
    // Connected after the tabs are added: the first addTab makes its tab current, which would emit
    // panelShown from within the constructor.
    connect(m_tabBar, &QTabBar::currentChanged, this, [this](int shown) {
        showPanel(shown);
        emit panelShown();
    });
    // A panel that needs a room before the queued read calls this, and so goes through the same
    // chooseYear as the timer does.
    m_setting.readYear = [this] { chooseYear(); };
    m_setting.seed = [this] { return m_ui->tryGroup->seed(); };
    m_ui->tryGroup->share(&m_setting, m_ui->calendarColumn);
    m_ui->yourGroup->share(&m_setting, m_ui->calendarColumn);
    // A day clicked on the calendar is one more person of the user's room.
    connect(m_ui->calendarColumn->calendar(), &CalendarView::dateClicked, m_ui->yourGroup,
            &YourRoomPanel::addBirthday);
    RoomFillPanel *fill = m_ui->tryGroup->fillPanel();
    connect(m_ui->tryGroup, &RoomRunPanel::yearChosen, this, &RoomPanel::chooseYear);
    connect(m_ui->tryGroup, &RoomRunPanel::runEnded, this, &RoomPanel::runEnded);
    connect(m_ui->tryGroup, &RoomRunPanel::sizesRun, this, &RoomPanel::sizesRun);
    connect(fill, &RoomFillPanel::roomFilled, this, &RoomPanel::roomFilled);
    connect(m_ui->yourGroup, &YourRoomPanel::roomEntered, this, &RoomPanel::roomEntered);
    auto *stop = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    stop->setContext(Qt::WindowShortcut);
    connect(stop, &QShortcut::activated, this, &RoomPanel::stopRooms);
}

RoomPanel::~RoomPanel() = default;

// Adds the margins, the three minimum widths and a spacing for each part. With margins of 9 and 9,
// a spacing of 6 and parts of 200, 300 and 200, wide is 18 + 700 + 18 = 736: a width of 735 gives
// tabs, 736 the row.
void RoomPanel::fitTo(int width)
{
    auto *parts = static_cast<QBoxLayout *>(layout());
    const std::array<QGroupBox *, 2> groups {m_ui->tryGroup, m_ui->yourGroup};
    int wide = parts->contentsMargins().left() + parts->contentsMargins().right();
    for (QWidget *part :
         {static_cast<QWidget *>(groups[0]), static_cast<QWidget *>(m_ui->calendarColumn),
          static_cast<QWidget *>(groups[1])})
        wide += part->minimumSizeHint().width() + parts->spacing();
    const bool tabbed = width < wide;
    // Beyond saving work, this keeps m_margins right: they are read only on the way from row to
    // tabs, never from boxes whose margins are already cut to 0.
    if (tabbed == m_tabbed)
        return;
    // Set before showPanel is called below, which does nothing while m_tabbed is false.
    m_tabbed = tabbed;
    if (tabbed) {
        // The panels go into the stack, under tabs that take their titles.
        for (std::size_t i = 0; i < 2; ++i) {
            groups[i]->setTitle(QString());
            groups[i]->setFlat(true);
            // The tab frames them: no margin above or below.
            m_margins[i] = groups[i]->layout()->contentsMargins();
            groups[i]->layout()->setContentsMargins(m_margins[i].left(), 0, m_margins[i].right(),
                                                    0);
            parts->removeWidget(groups[i]);
            // Adding a box to this layout also makes it a child of m_tabbedParts, so it is shown
            // and hidden with the tabs.
            m_tabbedPanels->addWidget(groups[i]);
        }
        parts->setDirection(QBoxLayout::TopToBottom);
        parts->insertWidget(0, m_tabbedParts);
        showPanel(m_tabBar->currentIndex());
        m_tabbedParts->show();
        return;
    }
    parts->removeWidget(m_tabbedParts);
    m_tabbedParts->hide();
    for (std::size_t i = 0; i < 2; ++i) {
        m_tabbedPanels->removeWidget(groups[i]);
        groups[i]->setTitle(m_titles[i]);
        groups[i]->setFlat(false);
        groups[i]->layout()->setContentsMargins(m_margins[i]);
    }
    parts->setDirection(QBoxLayout::LeftToRight);
    // The calendar never leaves the layout, so putting one box in front and the other at the end
    // places it between them.
    parts->insertWidget(0, groups[0]);
    parts->addWidget(groups[1]);
    // The box whose tab was not chosen was hidden by showPanel, and would stay so in the row.
    groups[0]->show();
    groups[1]->show();
}

void RoomPanel::showPanel(int shown)
{
    // Side by side both boxes stay visible, whatever tab the hidden bar has as its current one.
    if (!m_tabbed)
        return;
    // The panel not shown is hidden, and takes no room.
    m_ui->tryGroup->setVisible(shown == 0);
    m_ui->yourGroup->setVisible(shown == 1);
}

void RoomPanel::showYourRoom()
{
    // The change of tab reaches showPanel and panelShown through currentChanged; where the tab is
    // already current, neither happens.
    if (m_tabbed)
        m_tabBar->setCurrentIndex(1);
}

QRect RoomPanel::workArea() const
{
    const QWidget *buttons = m_tabbed && m_tabBar->currentIndex() == 1
        ? static_cast<const QWidget *>(m_ui->yourGroup)
        : m_ui->tryGroup->firstButton();
    const QWidget *calendar = m_ui->calendarColumn->calendar();
    const QPoint top = buttons->mapTo(this, QPoint(0, 0));
    const QPoint bottom = calendar->mapTo(this, QPoint(calendar->width(), calendar->height()));
    // The smaller y is taken as the top, so the area is not turned upside down if the buttons lie
    // below the calendar's end.
    return QRect(QPoint(0, std::min(top.y(), bottom.y())), QPoint(width(), bottom.y()));
}

void RoomPanel::setQuestion(const options::Settings &settings)
{
    m_setting.settings = settings;
    const calculator::Request &request = settings.request;
    // Settings can change while the identity stays the same; the filled rooms and the sizes run
    // are then kept.
    if (const std::string identity = calculator::identityOf(request);
        identity != m_questionIdentity) {
        m_questionIdentity = identity;
        m_ui->tryGroup->fillPanel()->forget();
        m_ui->tryGroup->forgetSizes();
    }
    m_setting.question = {simulation::eventOf(request.question), request.atLeast, request.within};
    QStringList names;
    for (const calculator::Model &model : request.models)
        names << QString::fromStdString(model.name);
    // Refilling the list does not emit yearChosen, so the year is not read here but by the timer
    // below.
    m_ui->tryGroup->setYears(names);
    // Reading a year of weights takes a millisecond: not before the chart of the change is
    // painted, unless a room is wanted first.
    m_setting.yearPending = true;
    // Several questions set in one go queue several timers; the first reads the year and the
    // others find yearPending false. The same holds if drawing or running a room has read it
    // already.
    QTimer::singleShot(0, this, [this] {
        if (m_setting.yearPending)
            chooseYear();
    });
}

void RoomPanel::chooseYear()
{
    // Cleared first, so that a timer still queued does not read the same year again.
    m_setting.yearPending = false;
    // A room being filled was drawn from the year before.
    RoomFillPanel *fill = m_ui->tryGroup->fillPanel();
    fill->yearChanged(false);
    m_setting.year.reset();
    m_setting.model = m_ui->tryGroup->chosenYear();
    // With no models chosenYear still gives 0, which this test catches, and the year stays empty.
    if (!m_setting.settings || m_setting.model >= m_setting.settings->request.models.size())
        return;
    const calculator::Model &model = m_setting.settings->request.models[m_setting.model];
    // A weights file's days are read again for their dates, which the calculator's model drops,
    // from the text the question was read with; only when its rooms are wanted.
    static const std::string none;
    // The static empty string lets both branches be references, so the text of a weights file is
    // not copied.
    const std::string &weights = model.name == "weights" && m_setting.settings->weightsText
        ? *m_setting.settings->weightsText
        : none;
    auto year = simulation::roomYearFor(model, weights);
    RoomView *view = m_ui->calendarColumn;
    if (auto *found = std::get_if<simulation::RoomYear>(&year)) {
        // In the other two cases m_setting.year stays empty, which the panels take to mean that no
        // rooms can be drawn, and the note says why.
        m_setting.year = std::move(*found);
        view->setNote(QString()); // which, unlike clear(), does nothing if empty
    } else if (std::get<simulation::NoRooms>(year) == simulation::NoRooms::Weighted) {
        view->setNote(tr("rooms are drawn for the named years, weights files and days"));
    } else {
        view->setNote(tr("rooms are drawn for years of at most 1000000 days, not %1")
                          .arg(QString::fromStdString(model.name)));
    }
    view->setCalendarShown(m_setting.year && !m_setting.year->dates.empty());
    // The panels look at m_setting.year, so they are told only now that it is settled.
    m_ui->tryGroup->yearChanged();
    fill->yearChanged(bool(m_setting.year));
    m_ui->yourGroup->readEnteredRoom();
}

void RoomPanel::setTargets(const calculator::Table &targets)
{
    m_ui->tryGroup->setTargets(targets);
}

void RoomPanel::drawRoom()
{
    m_ui->tryGroup->drawRoom();
}

void RoomPanel::runRooms()
{
    m_ui->tryGroup->runRooms();
}

// A run and a filling go on independently of each other, so both are told to stop; Escape comes
// here too.
void RoomPanel::stopRooms()
{
    m_ui->tryGroup->stopRooms();
    m_ui->tryGroup->fillPanel()->pause();
}

bool RoomPanel::isRunning() const
{
    return m_ui->tryGroup->isRunning();
}

std::optional<simulation::RunResult> RoomPanel::lastRun() const
{
    return m_ui->tryGroup->lastRun();
}

void RoomPanel::fillRoom()
{
    m_ui->tryGroup->fillPanel()->fillRoom();
}

void RoomPanel::addPerson()
{
    m_ui->tryGroup->fillPanel()->addPerson();
}

// The reference is to the fill panel's own tally: it changes as rooms fill, so copy it to keep a
// state.
const std::vector<std::size_t> &RoomPanel::filledRooms() const
{
    return m_ui->tryGroup->fillPanel()->filledRooms();
}

void RoomPanel::runEverySize()
{
    m_ui->tryGroup->runEverySize();
}

} // namespace explorer
