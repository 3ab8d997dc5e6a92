#include "explorerwindow.h"
#include "ui_explorerwindow.h"

#include "application.h"
#include "birthdaychartview.h"
#include "errorchartview.h"
#include "explainer.h"
#include "figuredelegate.h"
#include "messages.h"
#include "questionform.h"
#include "report.h"
#include "roompanel.h"
#include "savedquestion.h"

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QPointF>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace explorer {

namespace {

// A request that takes longer than this shows that it is working.
constexpr int kBusyAfterMs = 150;

// Returns what is wrong with the question, as the status line and the field say it.
QString faultText(const explorer::Fault &fault)
{
    switch (fault.kind) {
    case explorer::Fault::Kind::Option:
        break;
    case explorer::Fault::Kind::NoYear:
        return ExplorerWindow::tr(
            "no year is chosen: check one, enter days, or open a weights file");
    case explorer::Fault::Kind::RangeBackwards:
        return ExplorerWindow::tr("the group sizes end before they start");
    case explorer::Fault::Kind::RangeInOneField:
        return ExplorerWindow::tr(
            "each field holds one group size: the range runs from the first to the second");
    }
    return QString::fromStdString(fault.message);
}

} // namespace

ExplorerWindow::ExplorerWindow(QWidget *parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::ExplorerWindow>())
{
    m_ui->setupUi(this);
    m_form = m_ui->form;
    setWindowIcon(TApplication::programIcon());

    m_chartView = new BirthdayChartView;
    m_exports = std::make_unique<Exports>(
        this, m_chartView, &m_model,
        [this]() -> const std::optional<Requests> & { return m_shown; },
        [this] { return question(); }, [this] { return !m_targets.rows.empty(); },
        [this]() -> const calculator::Table & { return m_means; });
    // The chart's title stands above it rather than in it: a new title lays the whole chart out
    // again, its axes' labels too, which cost a change of K a quarter of its drawing. Pictures
    // of the chart take the title in.
    m_chartTitle = new QLabel;
    m_chartTitle->setObjectName(QStringLiteral("chartTitle"));
    m_chartTitle->setAlignment(Qt::AlignCenter);
    // A title longer than the line wraps to a second one rather than being cut: the chart below
    // gives up the line's height.
    m_chartTitle->setWordWrap(true);
    QSizePolicy titlePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    titlePolicy.setHeightForWidth(true);
    m_chartTitle->setSizePolicy(titlePolicy);
    m_chartTitle->setFont(m_chartView->chart()->titleFont());
    m_usualTitleSize = m_chartView->chart()->titleFont().pointSizeF();
    connect(m_chartView, &BirthdayChartView::titleChanged, this, &ExplorerWindow::showTitle);
    connect(m_chartView, &BirthdayChartView::cursorTextChanged, this, [this](const QString &text) {
        m_ui->cursorLabel->setText(text);
        keepLinesWhole();
    });
    // The explanation is written once the chart has been painted (when the rooms are made) and
    // when it is seen, and follows the cursor from then on.
    m_explainer = new Explainer(
        m_ui->explanationView,
        [this] { return m_rooms && m_ui->lowerTabs->currentWidget() == m_ui->explanationPage; },
        this);
    connect(m_chartView, &BirthdayChartView::cursorMoved, m_explainer, &Explainer::explain);
    connect(m_ui->lowerTabs, &QTabWidget::currentChanged, m_explainer, &Explainer::refresh);
    // The rooms take the height their buttons and calendar need as their tab is shown, once it
    // is laid out.
    connect(m_ui->lowerTabs, &QTabWidget::currentChanged, this,
            [this] { QTimer::singleShot(0, this, &ExplorerWindow::fitRooms); });
    // The rooms come below the chart once it has been painted, so that the window opens
    // without waiting for them.
    connect(m_chartView, &BirthdayChartView::painted, this, [this] {
        if (!m_rooms)
            QTimer::singleShot(0, this, &ExplorerWindow::createRooms);
    });
    m_ui->chartLayout->insertWidget(0, m_chartTitle);
    m_ui->chartColumn->installEventFilter(this);
    m_ui->chartLayout->insertWidget(1, m_chartView, 3);
    // Tab follows the screen: the form on the left, then the chart at the top of the middle and
    // what lies below it, then the table on the right.
    QWidget::setTabOrder(m_ui->resetButton, m_chartView);
    QWidget::setTabOrder(m_chartView, m_ui->lowerTabs);
    QWidget::setTabOrder(m_ui->lowerTabs, m_ui->explanationView);
    QWidget::setTabOrder(m_ui->explanationView, m_ui->tableView);
    // The chart keeps most of the height; the rooms scroll where they have too little.
    m_ui->chartSplitter->setStretchFactor(0, 3);
    m_ui->chartSplitter->setStretchFactor(1, 2);
    m_ui->chartSplitter->setSizes({480, 360});

    m_ui->tableView->setModel(&m_model);
    m_model.setDecimalPoint(locale().decimalPoint().front());
    m_ui->tableView->setItemDelegate(new FigureDelegate(m_ui->tableView));
    // The group size is the first column; row numbers beside it would only repeat it.
    m_ui->tableView->verticalHeader()->hide();
    // Columns are fitted to their first rows and the last: every row would cost milliseconds.
    m_ui->tableView->horizontalHeader()->setResizeContentsPrecision(20);

    m_ui->splitter->setStretchFactor(0, 3);
    m_ui->splitter->setStretchFactor(1, 2);

    m_busyBar = new QProgressBar;
    m_busyBar->setRange(0, 0);
    m_busyBar->setMaximumWidth(120);
    m_busyBar->setAccessibleName(tr("Working"));
    m_busyBar->hide();
    statusBar()->addPermanentWidget(m_busyBar);
    m_widenButton = new QPushButton;
    m_widenButton->setObjectName(QStringLiteral("widenButton"));
    m_widenButton->setText(tr("Widen the range"));
    m_widenButton->hide();
    statusBar()->addPermanentWidget(m_widenButton);
    m_busyTimer.setSingleShot(true);
    m_busyTimer.setInterval(kBusyAfterMs);
    connect(&m_busyTimer, &QTimer::timeout, this, [this] {
        m_busyBar->show();
        showStatus(tr("Working…"));
    });

    connect(m_form, &explorer::QuestionForm::changed, this, &ExplorerWindow::answerQuestion);
    // A file chosen again may have changed since it was read.
    connect(m_form, &explorer::QuestionForm::weightsFileChosen, &m_weightsFiles,
            &WeightsFiles::forget);
    connect(m_ui->logAxisBox, &QCheckBox::toggled, this, [this](bool logAxis) {
        m_chartView->setLogAxis(logAxis);
        drawErrors();
    });
    connect(m_ui->logValuesBox, &QCheckBox::toggled, m_chartView, &BirthdayChartView::setLogValues);
    connect(m_ui->resetButton, &QPushButton::clicked, m_form, &explorer::QuestionForm::reset);
    connect(m_ui->resetAction, &QAction::triggered, m_form, &explorer::QuestionForm::reset);
    connect(m_ui->quitAction, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->copyAction, &QAction::triggered, this, &ExplorerWindow::copySelection);
    connect(m_ui->copyChartAction, &QAction::triggered, this, &ExplorerWindow::copyChart);
    connect(m_ui->printAction, &QAction::triggered, this, [this] {
        QPrinter printer(QPrinter::HighResolution);
        QPrintPreviewDialog preview(&printer, this);
        connect(&preview, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter *pages) { m_exports->printTo(pages); });
        Exports::showPrintFirst(preview);
        preview.exec();
    });
    // The chart's and the table's texts grow for the back of the room, kept between starts.
    connect(m_ui->largerTextAction, &QAction::triggered, this,
            [this] { setTextScale(m_textScale * 1.25); });
    connect(m_ui->smallerTextAction, &QAction::triggered, this,
            [this] { setTextScale(m_textScale / 1.25); });
    connect(m_ui->usualTextAction, &QAction::triggered, this, [this] { setTextScale(1); });
    m_ui->largerTextAction->setShortcuts(
        {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m_ui->smallerTextAction->setShortcuts(QKeySequence::ZoomOut);
    connect(m_ui->presentAction, &QAction::toggled, this, &ExplorerWindow::present);
    connect(m_ui->fullScreenAction, &QAction::toggled, this, [this](bool full) {
        setWindowState(full ? windowState() | Qt::WindowFullScreen
                            : windowState() & ~Qt::WindowFullScreen);
    });
    // Each export asks for a file, then writes it.
    const struct
    {
        QAction *action;
        const char *title;
        const char *name;
        const char *filter;
        bool (*save)(Exports &, const QString &);
    } exports[] = {
        {m_ui->saveChartPngAction, QT_TR_NOOP("Save Chart as PNG"), "birthdays.png",
         QT_TR_NOOP("PNG pictures (*.png)"),
         [](Exports &exports, const QString &path) {
             const int width = exports.askPictureWidth();
             return width > 0 && exports.saveChartAsPng(path, width);
         }},
        {m_ui->saveChartSvgAction, QT_TR_NOOP("Save Chart as SVG"), "birthdays.svg",
         QT_TR_NOOP("SVG drawings (*.svg)"),
         [](Exports &exports, const QString &path) { return exports.saveChartAsSvg(path); }},
        {m_ui->saveCsvAction, QT_TR_NOOP("Save Table as CSV"), "birthdays.csv",
         QT_TR_NOOP("CSV files (*.csv)"),
         [](Exports &exports, const QString &path) { return exports.saveTableAsCsv(path); }},
    };
    for (const auto &save : exports) {
        connect(save.action, &QAction::triggered, this, [this, save] {
            const QString path = QFileDialog::getSaveFileName(
                this, tr(save.title), QString::fromLatin1(save.name), tr(save.filter));
            if (!path.isEmpty())
                save.save(*m_exports, path);
        });
    }

    connect(&m_weightsFiles, &WeightsFiles::loaded, this, &ExplorerWindow::answerQuestion);
    connect(&m_answering, &explorer::Answering::answered, this, &ExplorerWindow::showAnswer);
    connect(&m_answering, &explorer::Answering::refused, this,
            [this](const calculator::Refusal &refusal, bool target) {
                showFault(QString::fromStdString(options::describe(refusal)), target);
            });
    connect(&m_answering, &explorer::Answering::failed, this, &ExplorerWindow::showFault);
    // Ahead: the changes a user makes next most often.
    m_answering.setAhead([this] {
        std::vector<explorer::Requests> ahead;
        for (const Question &next : explorer::questionsAhead(question())) {
            auto requests = explorer::requestsFor(next, m_weightsFiles.reader());
            if (auto *found = std::get_if<explorer::Requests>(&requests))
                ahead.push_back(std::move(*found));
        }
        return ahead;
    });
    m_usualRowHeight = m_ui->tableView->verticalHeader()->defaultSectionSize();
    // The text size chosen last time.
    if (const double scale = QSettings().value(QStringLiteral("view/textScale"), 1.0).toDouble();
        scale != 1)
        setTextScale(scale);
}

ExplorerWindow::~ExplorerWindow() = default;

void ExplorerWindow::setTextScale(double scale)
{
    m_textScale = std::clamp(scale, 0.5, 4.0);
    if (std::abs(m_textScale - 1) < 0.01)
        m_textScale = 1;
    QSettings settings;
    if (settings.value(QStringLiteral("view/textScale"), 1.0).toDouble() != m_textScale)
        settings.setValue(QStringLiteral("view/textScale"), m_textScale);
    QFont text = font();
    text.setPointSizeF(font().pointSizeF() * m_textScale);
    m_ui->tableView->setFont(text);
    m_ui->tableView->horizontalHeader()->setFont(text);
    // Presenting, the chart's text is at least 20 pixels high.
    const double chartScale = m_presenting
        ? std::max(m_textScale, 20 / (font().pointSizeF() * logicalDpiY() / 72))
        : m_textScale;
    QFont title = m_chartView->chart()->titleFont();
    title.setPointSizeF(m_usualTitleSize * chartScale);
    m_chartTitle->setFont(title);
    m_chartView->setTextScale(chartScale);
    {
        const QSignalBlocker quiet(m_ui->tableView->horizontalHeader());
        m_ui->tableView->resizeColumnsToContents();
        // Rows as high as at the start, for the text's size.
        m_ui->tableView->verticalHeader()->setDefaultSectionSize(
            int(std::lround(m_usualRowHeight * m_textScale)));
    }
    widenTable(true);
    showTitle();
    // Larger text gives the chart more of its column, the explanation and the rooms a fifth of
    // it at the least.
    if (const QList<int> sizes = m_ui->chartSplitter->sizes();
        m_textScale > 1 && sizes.size() == 2) {
        const int total = sizes[0] + sizes[1];
        const int lower = int(total * std::max(0.2, 0.4 / m_textScale));
        if (lower < sizes[1])
            m_ui->chartSplitter->setSizes({total - lower, lower});
    }
}

void ExplorerWindow::present(bool presenting)
{
    m_presenting = presenting;
    for (QWidget *part : {m_ui->controls, static_cast<QWidget *>(m_ui->tableView),
                          static_cast<QWidget *>(m_ui->lowerTabs)})
        part->setVisible(!presenting);
    statusBar()->setVisible(!presenting);
    setTextScale(m_textScale);
    if (presenting)
        m_chartView->setFocus();
}

QChart *ExplorerWindow::chart() const
{
    return m_chartView->chart();
}

QChartView *ExplorerWindow::chartView() const
{
    return m_chartView;
}

bool ExplorerWindow::isBusy() const
{
    return m_answering.isBusy() || m_weightsFiles.isLoading(m_form->weightsPath().toStdString());
}

void ExplorerWindow::setQuestion(const Question &question)
{
    m_form->setQuestion(question);
    answerQuestion();
}

Question ExplorerWindow::question() const
{
    return m_form->question();
}

Question ExplorerWindow::savedQuestion()
{
    QSettings settings;
    return explorer::readSavedQuestion(settings);
}

void ExplorerWindow::openSavedQuestion()
{
    auto [question, reset] = explorer::withDefaultsForFaults(savedQuestion());
    setQuestion(question);
    if (reset.empty())
        return;
    QStringList names;
    for (const Field field : reset)
        names << m_form->nameOf(field);
    // Said until the question is changed.
    m_notice = tr("The question saved last time had values the form does not take; these fields "
                  "are back at their defaults: %1.")
                   .arg(names.join(QLatin1String(", ")));
    m_noticeFor = question;
    showStatus(m_notice);
}

void ExplorerWindow::closeEvent(QCloseEvent *event)
{
    QSettings settings;
    explorer::writeSavedQuestion(settings, question());
    event->accept();
}

void ExplorerWindow::showStatus(const QString &message)
{
    statusBar()->showMessage(message);
}

void ExplorerWindow::answerQuestion()
{
    // What the window computes ahead gives way to what is asked now.
    m_answering.holdBack();
    const Question asked = question();
    // The log axis follows the range when the range changes, until the user toggles it.
    const QString range = QString::fromStdString(asked.firstPeople + ".." + asked.lastPeople);
    auto answer = explorer::requestsFor(asked, m_weightsFiles.reader());
    if (const auto *fault = std::get_if<explorer::Fault>(&answer)) {
        // A weights file still being read is no fault: the question is answered once it is in.
        if (fault->field == Field::Weights && m_weightsFiles.isLoading(asked.weightsPath)) {
            m_form->showFaults({});
            showStatus(tr("Reading the weights file…"));
            return;
        }
        const QString message = faultText(*fault);
        // The fault found first, and every other field that is wrong by itself.
        std::vector<std::pair<Field, QString>> marked {{fault->field, message}};
        for (const explorer::Fault &other : explorer::fieldFaults(asked, m_weightsFiles.reader())) {
            const bool loading =
                other.field == Field::Weights && m_weightsFiles.isLoading(asked.weightsPath);
            if (other.field != fault->field && !loading)
                marked.push_back({other.field, faultText(other)});
        }
        m_form->showFaults(marked);
        showStatus(message);
        // Nothing stays shown as the answer of a question that is not in the fields: the
        // table, chart and explanation empty, and the fault said on the status line.
        if (fault->field != Field::Weights) {
            m_answering.cancel();
            hideBusyBarWhenDone();
            clearAnswer();
            m_standingFault = message;
            return;
        }
        // A file that can no longer be read leaves the other years shown, answered from the
        // parts kept, under its fault; with none, nothing is shown.
        Question rest = asked;
        rest.weightsPath.clear();
        auto others = explorer::requestsFor(rest, m_weightsFiles.reader());
        if (const auto *found = std::get_if<explorer::Requests>(&others)) {
            m_standingFault = message;
            m_answering.ask(*found);
        } else {
            clearAnswer();
        }
        return;
    }
    m_form->showFaults({});
    auto &requests = std::get<explorer::Requests>(answer);
    if (range != m_lastRange) {
        m_lastRange = range;
        const auto &request = requests.values.request;
        const calculator::Integer first = std::max(request.firstPeople, calculator::Integer(1));
        const calculator::Integer last =
            requests.sampledSizes.empty() ? request.lastPeople : requests.sampledSizes.back();
        const QSignalBlocker quiet(m_ui->logAxisBox);
        m_ui->logAxisBox->setChecked(last.toDouble() > 1000 * first.toDouble());
    }
    m_standingFault.clear();
    if (!m_notice.isEmpty() && asked != m_noticeFor)
        m_notice.clear();
    m_answering.ask(requests);
    if (m_answering.isBusy() && !m_busyTimer.isActive() && !m_busyBar->isVisible())
        m_busyTimer.start();
}

void ExplorerWindow::hideBusyBarWhenDone()
{
    if (!isBusy()) {
        m_busyTimer.stop();
        m_busyBar->hide();
    }
}

void ExplorerWindow::showFault(const QString &message, bool target)
{
    hideBusyBarWhenDone();
    showStatus(message);
    // A target's fault stays on the status line when the values come after it.
    if (target)
        m_standingFault = message;
}

void ExplorerWindow::showAnswer(const explorer::Answer &answer)
{
    hideBusyBarWhenDone();
    const std::vector<std::string> header = m_model.table().header;
    m_model.setTable(answer.values);
    // Measuring the cells costs more than the rest of a change: only a change of columns does.
    if (m_model.table().header != header) {
        {
            // Told of each column it resizes, the view would paint itself once more after the
            // paint that shows the new columns.
            const QSignalBlocker quiet(m_ui->tableView->horizontalHeader());
            m_ui->tableView->resizeColumnsToContents();
        }
        widenTable();
        // The view would set its scroll bars for the new columns only after its next paint, and
        // then paint again without the one that widening has made needless.
        m_ui->tableView->doItemsLayout();
    }
    m_targets = answer.targets;
    m_means = answer.means;
    m_shown = answer.requests;
    if (!m_standingFault.isEmpty())
        showStatus(m_standingFault);
    else if (!m_notice.isEmpty())
        showStatus(m_notice);
    else
        statusBar()->clearMessage();
    if (m_rooms) {
        m_rooms->setQuestion(answer.requests.values);
        m_rooms->setTargets(m_targets);
        m_chartView->setFilledRooms(m_rooms->filledRooms());
    }
    drawChart();
    drawErrors();
    offerWidening();
    m_explainer->setAnswer(&m_shown->values.request, &m_model.table(), &m_shown->sampledSizes,
                           &m_targets);
    // The chart lays out its new axes and legend now, so that the next paint shows it whole
    // rather than painting it once more after. Before the window shows, its chart has no size
    // yet: it is laid out once it has.
    if (isVisible())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    emit updated();
    // Ahead, once the change has been painted and the window is idle; an answer shown before the
    // window waits for its first paint (createRooms), so that nothing competes with opening it.
    if (isVisible())
        m_answering.computeAheadSoon();
}

void ExplorerWindow::clearAnswer()
{
    m_model.setTable({});
    m_targets = {};
    m_means = {};
    m_shown.reset();
    drawChart();
    drawErrors();
    offerWidening();
    m_explainer->setAnswer(nullptr, nullptr, nullptr, nullptr);
}

void ExplorerWindow::drawChart()
{
    ChartQuestion asked;
    if (m_shown) {
        asked.title = QString::fromStdString(caption(m_shown->values, '.'));
        asked.pairs = m_shown->values.request.question == calculator::Question::Pairs;
        asked.first = m_shown->values.request.question == calculator::Question::First;
        for (std::size_t r = 0; r < m_means.rows.size(); ++r)
            asked.means.emplace_back(m_means.rows[r][0].value_or(""), m_means.figures[r][1]);
        if (m_shown->target) {
            asked.target = m_shown->target->request.target->toDouble();
            asked.targetText = QString::fromStdString(m_shown->target->targetText);
        }
    }
    m_chartView->showAnswer(m_shown ? &m_model.table() : nullptr, m_targets, asked,
                            m_ui->logAxisBox->isChecked());
}

void ExplorerWindow::drawErrors()
{
    const bool asked = m_shown && m_shown->values.request.approximations;
    if (!m_errorView && !asked)
        return;
    // Made the first time approximations are asked for.
    if (!m_errorView) {
        m_errorView = new ErrorChartView;
        m_ui->chartLayout->insertWidget(3, m_errorView, 1);
    }
    static const calculator::Table none;
    m_errorView->showErrors(asked ? m_model.table() : none, m_chartView->groupSizes(),
                            m_ui->logAxisBox->isChecked());
}

void ExplorerWindow::offerWidening()
{
    m_widenButton->disconnect();
    // The rows of the targets furthest below and above the range.
    std::optional<std::size_t> below;
    std::optional<std::size_t> above;
    const calculator::Table &table = m_model.table();
    const auto groupOf = [&](std::size_t r) { return m_targets.figures[r][1]; };
    if (!table.rows.empty()) {
        const double first = table.figures.front().front();
        const double last = table.figures.back().front();
        for (std::size_t r = 0; r < m_targets.rows.size(); ++r) {
            if (groupOf(r) > last && (!above || groupOf(r) > groupOf(*above)))
                above = r;
            if (groupOf(r) < first && (!below || groupOf(r) < groupOf(*below)))
                below = r;
        }
    }
    if (!below && !above) {
        m_widenButton->hide();
        return;
    }
    const QString from =
        QString::fromStdString(below ? *m_targets.rows[*below][1] : question().firstPeople);
    const QString to =
        QString::fromStdString(above ? *m_targets.rows[*above][1] : question().lastPeople);
    m_widenButton->setText(tr("Show %1 to %2 people").arg(from, to));
    m_widenButton->setToolTip(tr("The target is reached outside the range: widen it to show "
                                 "where"));
    connect(m_widenButton, &QPushButton::clicked, m_form,
            [this, from, to] { m_form->setRange(from, to); });
    m_widenButton->show();
}

void ExplorerWindow::createRooms()
{
    // A window closed before this call came needs none; it makes them when painted again.
    if (m_rooms || !isVisible())
        return;
    m_rooms = new RoomPanel;
    // A room of a size the table shows takes its exact value from it.
    m_rooms->setValues(&m_model.table());
    m_ui->roomArea->setWidget(m_rooms);
    m_ui->roomArea->viewport()->installEventFilter(this);
    // A room's lines change the height its buttons and calendar take, and so does the other
    // panel's tab.
    m_rooms->installEventFilter(this);
    connect(m_rooms, &RoomPanel::panelShown, this, &ExplorerWindow::fitRooms, Qt::QueuedConnection);
    m_rooms->fitTo(m_ui->roomArea->viewport()->width());
    connect(m_rooms, &RoomPanel::roomEntered, this,
            [this](std::optional<double> people, double chance) {
                m_chartView->setRoom(people ? std::optional(QPointF(*people, chance))
                                            : std::nullopt);
            });
    // What rooms of every size measured, on the chart beside the exact curves.
    connect(m_rooms, &RoomPanel::sizesRun, m_chartView, &BirthdayChartView::setSimulated);
    // The rooms filled to their first match, beside its exact distribution.
    connect(m_rooms, &RoomPanel::roomFilled, this,
            [this] { m_chartView->setFilledRooms(m_rooms->filledRooms()); });
    if (m_shown) {
        m_rooms->setQuestion(m_shown->values);
        m_rooms->setTargets(m_targets);
    }
    m_explainer->refresh();
    fitRooms();
    emit roomsReady();
    m_answering.computeAheadSoon();
}

void ExplorerWindow::fitRooms()
{
    if (!m_rooms || m_ui->lowerTabs->currentWidget() != m_ui->roomsPage)
        return;
    const QRect work = m_rooms->workArea();
    const int shown = m_ui->roomArea->viewport()->height();
    const QList<int> sizes = m_ui->chartSplitter->sizes();
    if (sizes.size() == 2 && work.height() > shown) {
        // Taken from the chart, which keeps its least height with its title's and hint's lines
        // whole (keepLinesWhole() sets theirs).
        const int total = sizes[0] + sizes[1];
        const int keep = m_ui->chartColumn->minimumSizeHint().height();
        const int lower = std::min(sizes[1] + work.height() - shown + 4, total - keep);
        if (lower > sizes[1])
            m_ui->chartSplitter->setSizes({total - lower, lower});
    }
    // Once laid out anew: the calendar's end in view, and the buttons, which come first.
    QTimer::singleShot(0, this, [this] {
        if (!m_rooms)
            return;
        const QRect area = m_rooms->workArea();
        m_ui->roomArea->ensureVisible(0, area.bottom(), 0, 2);
        m_ui->roomArea->ensureVisible(0, area.top(), 0, 2);
    });
}

void ExplorerWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LocaleChange)
        m_model.setDecimalPoint(locale().decimalPoint().front());
    // Full screen may be left by the window manager too.
    if (event->type() == QEvent::WindowStateChange) {
        const QSignalBlocker quiet(m_ui->fullScreenAction);
        m_ui->fullScreenAction->setChecked(isFullScreen());
    }
}

void ExplorerWindow::copySelection()
{
    const QModelIndexList selected = m_ui->tableView->selectionModel()->selectedIndexes();
    if (!selected.isEmpty())
        QGuiApplication::clipboard()->setText(m_model.tabSeparated(selected));
}

void ExplorerWindow::copyChart()
{
    QGuiApplication::clipboard()->setPixmap(m_chartView->picture());
}

void ExplorerWindow::showEvent(QShowEvent *event)
{
    // It opens within the screen's room, whatever size it was made at.
    if (!m_shownOnce && !event->spontaneous() && screen()) {
        m_shownOnce = true;
        // The frame is not known before the window is mapped: room is left for a title bar.
        const QRect room = screen()->availableGeometry();
        const QSize fits = size().boundedTo(room.size() - QSize(16, 48));
        if (fits != size())
            resize(fits);
        if (!room.contains(geometry()))
            move(room.topLeft() + QPoint(std::max(0, (room.width() - width()) / 2), 0));
    }
    QMainWindow::showEvent(event);
    widenTable();
}

void ExplorerWindow::showTitle()
{
    const QString &title = m_chartView->title();
    m_chartTitle->setText(title);
    m_chartTitle->setAccessibleName(title);
    keepLinesWhole();
}

void ExplorerWindow::keepLinesWhole()
{
    // Every line the title and the hint below the chart wrap to is kept whole, the chart giving
    // up their height, and the chart's frame never covers them.
    const int width = m_ui->chartColumn->width();
    for (QLabel *label : {m_chartTitle, m_ui->cursorLabel}) {
        // A label's height for a width takes its least height in: that is set after.
        label->setMinimumHeight(0);
        label->setMinimumHeight(std::max(0, label->heightForWidth(width)));
    }
}

bool ExplorerWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->chartColumn && event->type() == QEvent::Resize)
        keepLinesWhole();
    if (m_rooms && watched == m_ui->roomArea->viewport() && event->type() == QEvent::Resize)
        m_rooms->fitTo(static_cast<QResizeEvent *>(event)->size().width());
    if (m_rooms && watched == m_rooms && event->type() == QEvent::LayoutRequest)
        QTimer::singleShot(0, this, &ExplorerWindow::fitRooms);
    return QMainWindow::eventFilter(watched, event);
}

void ExplorerWindow::widenTable(bool resized)
{
    QTableView *view = m_ui->tableView;
    const QList<int> sizes = m_ui->splitter->sizes();
    if (!isVisible() || sizes.size() != 2)
        return;
    const int wanted = view->horizontalHeader()->length() + 2 * view->frameWidth() +
        view->verticalScrollBar()->sizeHint().width();
    const int shared = sizes[0] + sizes[1];
    // Half the room at the usual text size, and less as the text grows, for the chart's sake; a
    // wider table scrolls.
    const int width = std::min(wanted, int(shared / (1 + std::max(1.0, m_textScale))));
    if (width > sizes[1] || (resized && width < sizes[1]))
        m_ui->splitter->setSizes({shared - width, width});
}

} // namespace explorer
