#include "explorerwindow.h"
#include "ui_explorerwindow.h"

#include "application.h"
#include "figuredelegate.h"
#include "messages.h"
#include "report.h"
#include "roompanel.h"
#include "savedquestion.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsLineItem>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QScatterSeries>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QSvgGenerator>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

using explorer::Field;
using explorer::Question;

namespace {

// A curve of more points than this is thinned for drawing; the table keeps every row.
constexpr std::size_t kMostDrawnPoints = 2000;
// A request that takes longer than this shows that it is working.
constexpr int kBusyAfterMs = 150;

// Hands series its points, unless it has them already: Qt Charts lays a series out again on each
// replace, and a change mostly leaves some lines as they were.
void setPoints(QXYSeries *series, const QList<QPointF> &points)
{
    if (series->points() != points)
        series->replace(points);
}

// The lines' colours: Okabe and Ito's, which stay apart for the colour-blind too, in an order
// that reads on a light background, and one that reads on a dark one.
QColor lineColour(std::size_t model, bool dark)
{
    static const char *const light[] = {"#0072B2", "#D55E00", "#009E73", "#CC79A7",
                                        "#E69F00", "#56B4E9", "#000000"};
    static const char *const darkOnes[] = {"#56B4E9", "#E69F00", "#F0E442", "#CC79A7",
                                           "#00C08B", "#FF7F50", "#FFFFFF"};
    return QColor(dark ? darkOnes[model % 7] : light[model % 7]);
}

bool isDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

// Gives a chart the palette's colours: its background, its texts and its grid.
void applyPalette(QChart *chart, const QPalette &palette)
{
    // A theme restyles every part of the chart, and costs milliseconds: set only when it changes.
    const QChart::ChartTheme theme =
        isDark(palette) ? QChart::ChartThemeDark : QChart::ChartThemeLight;
    if (chart->theme() != theme)
        chart->setTheme(theme);
    chart->setBackgroundBrush(palette.color(QPalette::Base));
    chart->setTitleBrush(palette.color(QPalette::Text));
    chart->legend()->setLabelColor(palette.color(QPalette::Text));
    chart->legend()->setBackgroundVisible(false);
    for (QAbstractAxis *axis : chart->axes()) {
        axis->setLabelsColor(palette.color(QPalette::Text));
        axis->setTitleBrush(palette.color(QPalette::Text));
        QColor grid = palette.color(QPalette::Text);
        grid.setAlphaF(0.2f);
        axis->setGridLineColor(grid);
        axis->setLinePenColor(palette.color(QPalette::Mid));
    }
}

// The points of one column of table to draw, at the group sizes xs: every row up to
// kMostDrawnPoints, beyond that evenly spaced rows and the last, none at 0 or below on a log
// axis; with the lowest and the highest value, from 0.
struct Curve
{
    QList<QPointF> points;
    double lowest = 0;
    double highest = 0;
};

Curve curveOf(const calculator::Table &table, std::size_t column, const std::vector<double> &xs,
              bool logAxis)
{
    Curve curve;
    const std::size_t stride = (table.rows.size() + kMostDrawnPoints - 1) / kMostDrawnPoints;
    curve.points.reserve(qsizetype(std::min(table.rows.size(), kMostDrawnPoints + 1)));
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        if ((row % stride != 0 && row + 1 != table.rows.size()) || (logAxis && xs[row] <= 0))
            continue;
        const double y = table.figures[row][column];
        if (!std::isnan(y)) {
            curve.points.append({xs[row], y});
            curve.highest = std::max(curve.highest, y);
            curve.lowest = std::min(curve.lowest, y);
        }
    }
    return curve;
}

// The line of a formula (a column "MODEL ~NAME", or its error): its model's first formula
// dashed, the second dotted.
Qt::PenStyle formulaStyle(const std::vector<std::string> &header, std::size_t column)
{
    std::size_t before = 0;
    for (std::size_t c = column; c-- > 1 && header[c].find(" ~") != std::string::npos;)
        before += !header[c].ends_with(" error");
    const std::size_t own = header[column].ends_with(" error") ? before - 1 : before;
    return own % 2 == 0 ? Qt::DashLine : Qt::DotLine;
}

// Returns a new axis of group sizes: logarithmic, or linear with round ticks.
QAbstractAxis *groupSizeAxis(bool logAxis)
{
    if (logAxis) {
        auto *axis = new QLogValueAxis;
        axis->setBase(10);
        axis->setLabelFormat(QStringLiteral("%g"));
        return axis;
    }
    auto *axis = new QValueAxis;
    axis->setLabelFormat(QStringLiteral("%.0f"));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    return axis;
}

// Shows the group sizes from low to high on axis, a decade at least on a logarithmic one.
void setGroupSizes(QAbstractAxis *axis, double low, double high)
{
    if (auto *log = qobject_cast<QLogValueAxis *>(axis)) {
        log->setRange(low, std::max(high, low * 10));
        return;
    }
    auto *linear = static_cast<QValueAxis *>(axis);
    linear->setRange(low, std::max(high, low + 1));
    // Ticks at round group sizes, about five of them, whatever the range's ends.
    const double span = std::max(high - low, 1.0);
    const double magnitude = std::pow(10.0, std::floor(std::log10(span / 5)));
    double interval = magnitude;
    for (const double step : {2.0, 5.0, 10.0}) {
        if (span / interval <= 8)
            break;
        interval = magnitude * step;
    }
    linear->setTickInterval(std::max(interval, 1.0));
}

} // namespace

ExplorerWindow::ExplorerWindow(QWidget *parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::ExplorerWindow>())
{
    m_ui->setupUi(this);
    setWindowIcon(TApplication::programIcon());

    m_chart = new QChart;
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chartView = new QChartView(m_chart);
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setFocusPolicy(Qt::StrongFocus);
    m_chartView->setMinimumSize(320, 240);
    m_chartView->setAccessibleName(tr("Chart"));
    m_chartView->installEventFilter(this);
    m_chartView->viewport()->installEventFilter(this);
    m_chartView->setMouseTracking(true);
    m_chartView->viewport()->setMouseTracking(true);
    // The chart's title stands above it rather than in it: a new title lays the whole chart out
    // again, its axes' labels too, which cost a change of K a quarter of its drawing. Pictures
    // of the chart take the title in (TitledChart).
    m_chartTitle = new QLabel;
    m_chartTitle->setObjectName(QStringLiteral("chartTitle"));
    m_chartTitle->setAlignment(Qt::AlignCenter);
    // One line, which a longer title leaves as high: the chart below keeps its size.
    m_chartTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_chartTitle->setFont(m_chart->titleFont());
    m_ui->chartLayout->insertWidget(0, m_chartTitle);
    m_ui->chartLayout->insertWidget(1, m_chartView, 3);
    // The rooms come below the chart once it has been painted (createRooms), so that the window
    // opens without waiting for them.
    // The chart keeps most of the height; the rooms scroll where they have too little.
    m_ui->chartSplitter->setStretchFactor(0, 3);
    m_ui->chartSplitter->setStretchFactor(1, 2);
    m_ui->chartSplitter->setSizes({480, 360});
    m_cursorLine = new QGraphicsLineItem(m_chart);
    m_cursorLine->setZValue(100);
    m_cursorLine->hide();

    m_ui->tableView->setModel(&m_model);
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
    m_busyTimer.setSingleShot(true);
    m_busyTimer.setInterval(kBusyAfterMs);
    connect(&m_busyTimer, &QTimer::timeout, this, [this] {
        m_busyBar->show();
        showStatus(tr("Working…"));
    });

    // The fields take the characters their options do; what the characters mean is the
    // option parser's to judge, at the field. A paste longer than any value is cut short.
    const QRegularExpression whole(QStringLiteral("[0-9^]*"));
    for (QLineEdit *edit : {m_ui->atLeastEdit, m_ui->withinEdit, m_ui->firstEdit, m_ui->lastEdit}) {
        edit->setValidator(new QRegularExpressionValidator(whole, edit));
        edit->setMaxLength(100);
        connect(edit, &QLineEdit::textChanged, this, &ExplorerWindow::answerQuestion);
    }
    m_ui->atLeastEdit->setToolTip(tr("K or more share a day: 2 to 1000000"));
    m_ui->withinEdit->setToolTip(tr("Birthdays at most W days apart count as shared: 0 to 10^18"));
    m_ui->firstEdit->setToolTip(tr("The smallest group size: 0 to 10^18, as 100 or 10^6"));
    m_ui->lastEdit->setToolTip(tr("The largest group size: 0 to 10^18, as 100 or 10^6"));
    m_ui->targetEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9./]*")), m_ui->targetEdit));
    m_ui->targetEdit->setMaxLength(100);
    m_ui->targetEdit->setToolTip(tr("The probability to reach: 0 < P < 1, as 0.5 or 1/3"));
    m_ui->daysEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9^, ]*")), m_ui->daysEdit));
    m_ui->daysEdit->setMaxLength(1000);
    m_ui->daysEdit->setToolTip(
        tr("More years of equally likely days, comma-separated: N or 2^B, 1 to 2^256"));
    connect(m_ui->targetEdit, &QLineEdit::textChanged, this, &ExplorerWindow::answerQuestion);
    connect(m_ui->daysEdit, &QLineEdit::textChanged, this, &ExplorerWindow::answerQuestion);
    connect(m_ui->digitsBox, &QSpinBox::valueChanged, this, &ExplorerWindow::answerQuestion);
    connect(m_ui->questionBox, &QComboBox::currentIndexChanged, this,
            &ExplorerWindow::answerQuestion);
    for (QCheckBox *box : {m_ui->model365, m_ui->modelQuarter, m_ui->modelGregorian,
                           m_ui->modelUsBirths, m_ui->approximationsBox})
        connect(box, &QCheckBox::toggled, this, &ExplorerWindow::answerQuestion);
    connect(m_ui->logAxisBox, &QCheckBox::toggled, this, [this] {
        drawChart();
        drawErrors();
    });
    connect(m_ui->weightsButton, &QPushButton::clicked, this, &ExplorerWindow::chooseFile);
    connect(m_ui->noWeightsButton, &QPushButton::clicked, this, [this] {
        m_weightsPath.clear();
        m_ui->weightsLabel->setText(tr("No weights file"));
        answerQuestion();
    });
    connect(m_ui->resetButton, &QPushButton::clicked, this, &ExplorerWindow::reset);
    connect(m_ui->resetAction, &QAction::triggered, this, &ExplorerWindow::reset);
    connect(m_ui->quitAction, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->copyAction, &QAction::triggered, this, &ExplorerWindow::copySelection);
    connect(m_ui->copyChartAction, &QAction::triggered, this, &ExplorerWindow::copyChart);
    // Each export asks for a file, then writes it.
    const struct
    {
        QAction *action;
        const char *title;
        const char *name;
        const char *filter;
        bool (ExplorerWindow::*save)(const QString &);
    } exports[] = {
        {m_ui->saveChartPngAction, "Save Chart as PNG", "birthdays.png", "PNG pictures (*.png)",
         &ExplorerWindow::saveChartAsPng},
        {m_ui->saveChartSvgAction, "Save Chart as SVG", "birthdays.svg", "SVG drawings (*.svg)",
         &ExplorerWindow::saveChartAsSvg},
        {m_ui->saveCsvAction, "Save Table as CSV", "birthdays.csv", "CSV files (*.csv)",
         &ExplorerWindow::saveTableAsCsv},
    };
    for (const auto &save : exports) {
        connect(save.action, &QAction::triggered, this, [this, save] {
            const QString path = QFileDialog::getSaveFileName(
                this, tr(save.title), QString::fromLatin1(save.name), tr(save.filter));
            if (!path.isEmpty())
                (this->*save.save)(path);
        });
    }

    connect(&m_weightsFiles, &WeightsFiles::loaded, this, &ExplorerWindow::answerQuestion);
    connect(&m_answering, &explorer::Answering::answered, this, &ExplorerWindow::showAnswer);
    connect(&m_answering, &explorer::Answering::refused, this,
            [this](const calculator::Refusal &refusal, bool target) {
                showFault(QString::fromStdString(describe(refusal)), target);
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
    applyPalette(m_chart, palette());
}

ExplorerWindow::~ExplorerWindow() = default;

void ExplorerWindow::setQuestion(const Question &question)
{
    m_settingQuestion = true;
    const int index = m_ui->questionBox->findText(QString::fromStdString(question.question));
    m_ui->questionBox->setCurrentIndex(std::max(index, 0));
    m_ui->atLeastEdit->setText(QString::fromStdString(question.atLeast));
    m_ui->withinEdit->setText(QString::fromStdString(question.within));
    m_ui->firstEdit->setText(QString::fromStdString(question.firstPeople));
    m_ui->lastEdit->setText(QString::fromStdString(question.lastPeople));
    m_ui->targetEdit->setText(QString::fromStdString(question.target));
    m_ui->digitsBox->setValue(QString::fromStdString(question.digits).toInt());
    const auto chosen = [&](const char *name) {
        return std::find(question.namedModels.begin(), question.namedModels.end(), name) !=
            question.namedModels.end();
    };
    m_ui->model365->setChecked(chosen("365"));
    m_ui->modelQuarter->setChecked(chosen("quarter"));
    m_ui->modelGregorian->setChecked(chosen("gregorian"));
    m_ui->modelUsBirths->setChecked(chosen("us-births"));
    m_ui->daysEdit->setText(QString::fromStdString(question.days));
    m_weightsPath = QString::fromStdString(question.weightsPath);
    m_ui->weightsLabel->setText(m_weightsPath.isEmpty() ? tr("No weights file")
                                                        : QFileInfo(m_weightsPath).fileName());
    m_ui->weightsLabel->setToolTip(m_weightsPath);
    m_ui->approximationsBox->setChecked(question.approximations);
    m_ui->digitsBox->setEnabled(!question.exact);
    m_exact = question.exact;
    m_settingQuestion = false;
    answerQuestion();
}

Question ExplorerWindow::question() const
{
    Question question;
    question.question = m_ui->questionBox->currentText().toStdString();
    question.atLeast = m_ui->atLeastEdit->text().toStdString();
    question.within = m_ui->withinEdit->text().toStdString();
    question.firstPeople = m_ui->firstEdit->text().toStdString();
    question.lastPeople = m_ui->lastEdit->text().toStdString();
    question.namedModels.clear();
    const std::pair<QCheckBox *, const char *> boxes[] = {{m_ui->model365, "365"},
                                                          {m_ui->modelQuarter, "quarter"},
                                                          {m_ui->modelGregorian, "gregorian"},
                                                          {m_ui->modelUsBirths, "us-births"}};
    for (const auto &[box, name] : boxes) {
        if (box->isChecked())
            question.namedModels.push_back(name);
    }
    question.days = m_ui->daysEdit->text().simplified().remove(QLatin1Char(' ')).toStdString();
    question.weightsPath = m_weightsPath.toStdString();
    question.target = m_ui->targetEdit->text().toStdString();
    question.digits = std::to_string(m_ui->digitsBox->value());
    question.exact = m_exact;
    question.approximations = m_ui->approximationsBox->isChecked();
    return question;
}

Question ExplorerWindow::savedQuestion()
{
    QSettings settings;
    return explorer::readSavedQuestion(settings);
}

void ExplorerWindow::closeEvent(QCloseEvent *event)
{
    QSettings settings;
    explorer::writeSavedQuestion(settings, question());
    event->accept();
}

void ExplorerWindow::reset()
{
    setQuestion(Question {});
}

void ExplorerWindow::markField(Field field, const QString &message)
{
    // The widgets a fault can be shown at; both ends of the range for the group sizes.
    const std::pair<QWidget *, Field> fields[] = {
        {m_ui->atLeastEdit, Field::AtLeast}, {m_ui->withinEdit, Field::Within},
        {m_ui->firstEdit, Field::People},    {m_ui->lastEdit, Field::People},
        {m_ui->daysEdit, Field::Days},       {m_ui->targetEdit, Field::Target},
        {m_ui->modelsGroup, Field::Models},  {m_ui->weightsButton, Field::Weights},
    };
    for (const auto &[widget, its] : fields) {
        const bool invalid = its == field;
        if (widget->property("invalid").toBool() != invalid) {
            widget->setProperty("invalid", invalid);
            widget->setStyleSheet(invalid ? QStringLiteral("*[invalid=\"true\"] { border: 2px "
                                                           "solid #d00000; }")
                                          : QString());
        }
        // The message follows each fault, even where the field was marked already.
        widget->setAccessibleDescription(invalid ? message : QString());
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            if (!edit->property("usualToolTip").isValid())
                edit->setProperty("usualToolTip", edit->toolTip());
            edit->setToolTip(invalid ? message : edit->property("usualToolTip").toString());
        }
    }
}

void ExplorerWindow::showStatus(const QString &message)
{
    statusBar()->showMessage(message);
}

void ExplorerWindow::answerQuestion()
{
    if (m_settingQuestion)
        return;
    // What the window computes ahead gives way to what is asked now.
    m_answering.holdBack();
    const Question asked = question();
    // The log axis follows the range when the range changes, until the user toggles it.
    const QString range = m_ui->firstEdit->text() + QLatin1String("..") + m_ui->lastEdit->text();
    auto answer = explorer::requestsFor(asked, m_weightsFiles.reader());
    if (const auto *fault = std::get_if<explorer::Fault>(&answer)) {
        // A weights file still being read is no fault: the question is answered once it is in.
        if (fault->field == Field::Weights && m_weightsFiles.isLoading(asked.weightsPath)) {
            markField(Field::None, {});
            showStatus(tr("Reading the weights file…"));
            return;
        }
        markField(fault->field, QString::fromStdString(fault->message));
        showStatus(QString::fromStdString(fault->message));
        return;
    }
    markField(Field::None, {});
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
    m_targetFault.clear();
    m_answering.ask(requests);
    if (m_answering.isBusy() && !m_busyTimer.isActive() && !m_busyBar->isVisible())
        m_busyTimer.start();
}

void ExplorerWindow::showFault(const QString &message, bool target)
{
    if (!isBusy()) {
        m_busyTimer.stop();
        m_busyBar->hide();
    }
    showStatus(message);
    // A target's fault stays on the status line when the values come after it.
    if (target)
        m_targetFault = message;
}

void ExplorerWindow::showAnswer(const explorer::Answer &answer)
{
    if (!isBusy()) {
        m_busyTimer.stop();
        m_busyBar->hide();
    }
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
    m_shown = answer.requests;
    if (m_targetFault.isEmpty())
        statusBar()->clearMessage();
    else
        showStatus(m_targetFault);
    if (m_rooms)
        m_rooms->setQuestion(answer.requests.values);
    drawChart();
    drawErrors();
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

std::string ExplorerWindow::csvText() const
{
    if (!m_shown)
        return {};
    Settings settings = m_shown->values;
    settings.format = Format::Csv;
    return report(settings, m_model.table(), '.');
}

void ExplorerWindow::drawChart()
{
    const calculator::Table &table = m_model.table();
    const bool logAxis = m_ui->logAxisBox->isChecked();
    // The lines and axes stay from one change to the next, each handed its new points, so that
    // Qt Charts keeps its legend and layout; a change of axis starts them afresh.
    if (!m_shown || table.header.empty() || logAxis != m_drawnOnLogAxis) {
        m_chart->removeAllSeries();
        m_lines.clear();
        m_markers.clear();
        m_roomMarker = nullptr;
        for (QAbstractAxis *axis : m_chart->axes())
            m_chart->removeAxis(axis), delete axis;
        m_drawnOnLogAxis = logAxis;
    }
    m_xs.clear();
    if (!m_shown || table.header.empty()) {
        moveCursor(std::nullopt);
        return;
    }
    const calculator::Request &request = m_shown->values.request;
    const bool pairs = request.question == calculator::Question::Pairs;
    const bool dark = isDark(palette());
    m_chartTitle->setText(QString::fromStdString(caption(m_shown->values, '.')));

    if (m_chart->axes().isEmpty()) {
        QAbstractAxis *xAxis = groupSizeAxis(logAxis);
        xAxis->setTitleText(tr("group size (people)"));
        m_chart->addAxis(xAxis, Qt::AlignBottom);
        m_chart->addAxis(new QValueAxis, Qt::AlignLeft);
        applyPalette(m_chart, palette());
    }
    QAbstractAxis *xAxis = m_chart->axes(Qt::Horizontal).front();
    auto *yAxis = static_cast<QValueAxis *>(m_chart->axes(Qt::Vertical).front());

    for (const auto &figures : table.figures)
        m_xs.push_back(figures.front());
    double lowest = 0;
    double highest = pairs ? 0 : 1;
    double xLow = m_xs.empty() ? 0 : m_xs.front();
    double xHigh = m_xs.empty() ? 1 : m_xs.back();
    if (logAxis)
        xLow = std::max(xLow, 1.0);
    std::size_t model = 0;
    std::map<std::string, QColor> colours;
    std::map<QString, QLineSeries *> kept;
    m_lines.swap(kept);
    // Returns the line named name, kept from before or new, with pen.
    const auto line = [&](const QString &name, const QPen &pen) {
        QLineSeries *series = nullptr;
        if (const auto found = kept.find(name); found != kept.end()) {
            series = found->second;
            kept.erase(found);
        } else {
            series = new QLineSeries;
            series->setName(name);
            m_chart->addSeries(series);
            series->attachAxis(xAxis);
            series->attachAxis(yAxis);
        }
        if (series->pen() != pen)
            series->setPen(pen);
        m_lines[name] = series;
        return series;
    };
    for (std::size_t column = 1; column < table.header.size(); ++column) {
        const std::string &name = table.header[column];
        const bool approximation = name.find(" ~") != std::string::npos;
        if (approximation && name.ends_with(" error"))
            continue;
        const Curve curve = curveOf(table, column, m_xs, logAxis);
        highest = std::max(highest, curve.highest);
        lowest = std::min(lowest, curve.lowest);
        QPen pen(approximation ? colours[name.substr(0, name.find(" ~"))]
                               : lineColour(model, dark));
        pen.setWidthF(approximation ? 1.5 : 2.0);
        if (approximation)
            pen.setStyle(formulaStyle(table.header, column));
        else
            colours[name] = pen.color();
        model += approximation ? 0 : 1;
        setPoints(line(QString::fromStdString(name), pen), curve.points);
    }
    QStringList description;
    // The markers too stay, a dot and a label a model, moved to the new group sizes.
    std::map<std::string, std::pair<QScatterSeries *, QScatterSeries *>> markers;
    std::map<std::string, std::pair<QScatterSeries *, QScatterSeries *>> keptMarkers;
    keptMarkers.swap(m_markers);
    if (!pairs && m_shown->target && !m_targets.rows.empty()) {
        const double target = m_shown->target->request.target->toDouble();
        QPen pen(palette().color(QPalette::Text));
        pen.setStyle(Qt::DotLine);
        setPoints(
            line(tr("target %1").arg(QString::fromStdString(m_shown->target->targetText)), pen),
            {{xLow, target}, {xHigh, target}});
        // Each model's group is a dot on the target line; its label, "365: 23", sits above it,
        // raised a step where it would cover the label of a group close by.
        const auto position = [&](double n) { return logAxis ? std::log(n) : n; };
        const double span = std::max(position(xHigh) - position(xLow), 1e-9);
        std::optional<double> previous;
        int level = 0;
        for (std::size_t r = 0; r < m_targets.rows.size(); ++r) {
            const auto &row = m_targets.rows[r];
            const std::string modelName = *row[0];
            const std::string people = *row[1];
            description << tr("%1: %2 people reach %3.")
                               .arg(QString::fromStdString(modelName),
                                    QString::fromStdString(people),
                                    QString::fromStdString(m_shown->target->targetText));
            const double n = m_targets.figures[r][1];
            if (n < xLow || n > xHigh)
                continue;
            level = previous && std::abs(position(n) - *previous) < 0.12 * span ? level + 1 : 0;
            previous = position(n);
            auto &[dot, label] = markers[modelName];
            if (const auto found = keptMarkers.find(modelName); found != keptMarkers.end()) {
                std::tie(dot, label) = found->second;
                keptMarkers.erase(found);
            } else {
                dot = new QScatterSeries;
                dot->setName(QString::fromStdString(modelName + " reaches the target"));
                dot->setMarkerSize(9);
                label = new QScatterSeries;
                label->setName(dot->name());
                label->setMarkerSize(1);
                label->setPointLabelsVisible(true);
                label->setPointLabelsFormat(QString::fromStdString(modelName) +
                                            QLatin1String(": @xPoint"));
                label->setPointLabelsClipping(false);
                for (QScatterSeries *series : {dot, label}) {
                    m_chart->addSeries(series);
                    series->attachAxis(xAxis);
                    series->attachAxis(yAxis);
                    for (QLegendMarker *entry : m_chart->legend()->markers(series))
                        entry->setVisible(false);
                }
            }
            dot->setColor(colours[modelName]);
            dot->setBorderColor(palette().color(QPalette::Base));
            label->setColor(Qt::transparent);
            label->setBorderColor(Qt::transparent);
            label->setPointLabelsColor(palette().color(QPalette::Text));
            setPoints(dot, {{n, target}});
            setPoints(label, {{n, target + 0.06 * level}});
        }
    }
    for (const auto &[name, pair] : keptMarkers) {
        for (QScatterSeries *series : {pair.first, pair.second})
            m_chart->removeSeries(series), delete series;
    }
    m_markers = std::move(markers);
    // The user's room, where one is entered.
    if (m_roomPoint && !m_roomMarker) {
        m_roomMarker = new QScatterSeries;
        m_roomMarker->setName(tr("your room"));
        m_roomMarker->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        m_roomMarker->setMarkerSize(10);
        m_roomMarker->setPointLabelsVisible(true);
        m_roomMarker->setPointLabelsFormat(tr("your room: @xPoint"));
        m_roomMarker->setPointLabelsClipping(false);
        m_chart->addSeries(m_roomMarker);
        m_roomMarker->attachAxis(xAxis);
        m_roomMarker->attachAxis(yAxis);
    }
    if (m_roomMarker) {
        m_roomMarker->setColor(palette().color(QPalette::Text));
        m_roomMarker->setPointLabelsColor(palette().color(QPalette::Text));
        const bool shown = m_roomPoint && m_roomPoint->x() >= xLow && m_roomPoint->x() <= xHigh;
        setPoints(m_roomMarker, shown ? QList<QPointF> {*m_roomPoint} : QList<QPointF> {});
        if (shown)
            description << tr("Your room of %1 people has a chance of %2.")
                               .arg(m_roomPoint->x())
                               .arg(m_roomPoint->y());
    }
    for (const auto &[name, series] : kept)
        m_chart->removeSeries(series), delete series;

    setGroupSizes(xAxis, xLow, xHigh);
    yAxis->setRange(lowest, highest > lowest ? highest : lowest + 1);
    const QString yTitle = pairs ? tr("expected number that share") : tr("probability");
    if (yAxis->titleText() != yTitle)
        yAxis->setTitleText(yTitle);
    m_chartView->setAccessibleDescription(QString::fromStdString(caption(m_shown->values, '.')) +
                                          QLatin1String(". ") + description.join(QLatin1Char(' ')));
    if (m_cursorRow && *m_cursorRow >= m_xs.size())
        m_cursorRow.reset();
    moveCursor(m_cursorRow);
}

void ExplorerWindow::drawErrors()
{
    const bool asked = m_shown && m_shown->values.request.approximations;
    if (!m_errorChart && !asked)
        return;
    // Made the first time approximations are asked for.
    if (!m_errorChart) {
        m_errorChart = new QChart;
        m_errorChart->legend()->setAlignment(Qt::AlignBottom);
        m_errorView = new QChartView(m_errorChart);
        m_errorView->setRenderHint(QPainter::Antialiasing);
        m_errorView->setMinimumHeight(160);
        m_errorView->setAccessibleName(tr("Errors of the approximations"));
        m_ui->chartLayout->insertWidget(3, m_errorView, 1);
    }
    m_errorChart->removeAllSeries();
    for (QAbstractAxis *axis : m_errorChart->axes())
        m_errorChart->removeAxis(axis), delete axis;
    const calculator::Table &table = m_model.table();
    const bool wanted = m_shown && m_shown->values.request.approximations && !table.rows.empty();
    m_errorView->setVisible(wanted);
    if (!wanted)
        return;
    const bool logAxis = m_ui->logAxisBox->isChecked();
    const bool dark = isDark(palette());
    double lowest = 0;
    double highest = 0;
    std::size_t model = 0;
    QColor colour;
    std::vector<QPen> pens;
    for (std::size_t column = 1; column < table.header.size(); ++column) {
        const std::string &name = table.header[column];
        if (name.find(" ~") == std::string::npos) {
            colour = lineColour(model++, dark);
            continue;
        }
        if (!name.ends_with(" error"))
            continue;
        const Curve curve = curveOf(table, column, m_xs, logAxis);
        highest = std::max(highest, curve.highest);
        lowest = std::min(lowest, curve.lowest);
        auto *series = new QLineSeries;
        series->setName(QString::fromStdString(name));
        series->replace(curve.points);
        m_errorChart->addSeries(series);
        QPen pen(colour);
        pen.setWidthF(1.5);
        pen.setStyle(formulaStyle(table.header, column));
        pens.push_back(pen);
    }
    QAbstractAxis *xAxis = groupSizeAxis(logAxis);
    const double xLow = logAxis ? std::max(m_xs.front(), 1.0) : m_xs.front();
    setGroupSizes(xAxis, xLow, m_xs.back());
    auto *yAxis = new QValueAxis;
    yAxis->setRange(lowest, highest > lowest ? highest : lowest + 1e-9);
    yAxis->setTitleText(tr("error"));
    m_errorChart->addAxis(xAxis, Qt::AlignBottom);
    m_errorChart->addAxis(yAxis, Qt::AlignLeft);
    applyPalette(m_errorChart, palette());
    // After the theme, which gives series colours of its own.
    const QList<QAbstractSeries *> series = m_errorChart->series();
    for (qsizetype i = 0; i < series.size(); ++i) {
        series[i]->attachAxis(xAxis);
        series[i]->attachAxis(yAxis);
        static_cast<QLineSeries *>(series[i])->setPen(pens[std::size_t(i)]);
    }
}

void ExplorerWindow::moveCursor(std::optional<std::size_t> row)
{
    m_cursorRow = row;
    const calculator::Table &table = m_model.table();
    if (!row || *row >= table.rows.size() || m_chart->series().isEmpty()) {
        m_cursorLine->hide();
        m_ui->cursorLabel->setText(table.rows.empty()
                                       ? QString()
                                       : tr("Point at the chart, or press Left and Right in it, "
                                            "to read the exact values."));
        return;
    }
    QAbstractSeries *first = m_chart->series().front();
    const QRectF area = m_chart->plotArea();
    const double x = m_chart->mapToPosition(QPointF(m_xs[*row], 0), first).x();
    if (x >= area.left() - 0.5 && x <= area.right() + 0.5) {
        m_cursorLine->setLine(x, area.top(), x, area.bottom());
        QPen pen(palette().color(QPalette::Text));
        pen.setStyle(Qt::DashDotLine);
        m_cursorLine->setPen(pen);
        m_cursorLine->show();
    } else {
        m_cursorLine->hide();
    }
    QStringList values;
    for (std::size_t column = 1; column < table.header.size(); ++column) {
        if (table.header[column].find(" ~") != std::string::npos)
            continue;
        values << QStringLiteral("%1 %2").arg(
            QString::fromStdString(table.header[column]),
            QString::fromStdString(table.rows[*row][column].value_or("n/a")));
    }
    m_ui->cursorLabel->setText(tr("%1 people: %2")
                                   .arg(QString::fromStdString(*table.rows[*row].front()),
                                        values.join(QLatin1String(", "))));
}

void ExplorerWindow::createRooms()
{
    // A window closed before this call came needs none; it makes them when painted again.
    if (m_rooms || !isVisible())
        return;
    m_rooms = new RoomPanel;
    m_ui->roomArea->setWidget(m_rooms);
    connect(m_rooms, &RoomPanel::roomEntered, this,
            [this](std::optional<double> people, double chance) {
                std::optional<QPointF> point;
                if (people)
                    point = QPointF(*people, chance);
                // Each change of question reads the room again, mostly to the same point.
                if (point == m_roomPoint)
                    return;
                m_roomPoint = point;
                drawChart();
            });
    if (m_shown)
        m_rooms->setQuestion(m_shown->values);
    emit roomsReady();
    m_answering.computeAheadSoon();
}

bool ExplorerWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_chartView->viewport() && event->type() == QEvent::Paint && !m_rooms && m_shown)
        QTimer::singleShot(0, this, &ExplorerWindow::createRooms);
    if (watched == m_chartView->viewport() && event->type() == QEvent::MouseMove && !m_xs.empty() &&
        !m_chart->series().isEmpty()) {
        const auto *move = static_cast<QMouseEvent *>(event);
        const QPointF scene = m_chartView->mapToScene(move->position().toPoint());
        const QPointF value =
            m_chart->mapToValue(m_chart->mapFromScene(scene), m_chart->series().front());
        const auto after = std::lower_bound(m_xs.begin(), m_xs.end(), value.x());
        std::size_t row = std::size_t(after - m_xs.begin());
        if (row == m_xs.size() || (row > 0 && value.x() - m_xs[row - 1] < *after - value.x()))
            row = std::max<std::size_t>(row, 1) - 1;
        moveCursor(row);
    } else if (watched == m_chartView && event->type() == QEvent::KeyPress && !m_xs.empty()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const std::size_t last = m_xs.size() - 1;
        const std::size_t step = key->modifiers() & Qt::ShiftModifier ? 10 : 1;
        std::size_t row = m_cursorRow.value_or(0);
        switch (key->key()) {
        case Qt::Key_Left:
            row = m_cursorRow ? (row > step ? row - step : 0) : 0;
            break;
        case Qt::Key_Right:
            row = m_cursorRow ? std::min(row + step, last) : 0;
            break;
        case Qt::Key_Home:
            row = 0;
            break;
        case Qt::Key_End:
            row = last;
            break;
        default:
            return QMainWindow::eventFilter(watched, event);
        }
        moveCursor(row);
        return true;
    } else if (watched == m_chartView && event->type() == QEvent::Resize) {
        QTimer::singleShot(0, this, [this] { moveCursor(m_cursorRow); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void ExplorerWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        m_chart->removeAllSeries();
        m_lines.clear();
        m_markers.clear();
        m_roomMarker = nullptr;
        for (QAbstractAxis *axis : m_chart->axes())
            m_chart->removeAxis(axis), delete axis;
        applyPalette(m_chart, palette());
        drawChart();
        drawErrors();
    }
}

void ExplorerWindow::chooseFile()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open a Weights File"), QFileInfo(m_weightsPath).path(),
        tr("Birth counts (*.csv *.txt);;All files (*)"));
    if (path.isEmpty())
        return;
    m_weightsPath = path;
    m_ui->weightsLabel->setText(QFileInfo(path).fileName());
    m_ui->weightsLabel->setToolTip(path);
    // A file opened again may have changed since it was read.
    m_weightsFiles.forget();
    answerQuestion();
}

void ExplorerWindow::copySelection()
{
    const QModelIndexList selected = m_ui->tableView->selectionModel()->selectedIndexes();
    if (!selected.isEmpty())
        QGuiApplication::clipboard()->setText(m_model.tabSeparated(selected));
}

// The chart with the title in it, while a picture of it is taken.
class ExplorerWindow::TitledChart
{
public:
    explicit TitledChart(ExplorerWindow *window) : m_window(window)
    {
        m_window->m_chart->setTitle(m_window->m_chartTitle->text());
        m_window->layOutChart();
    }
    ~TitledChart() { m_window->m_chart->setTitle(QString()); }
    TitledChart(const TitledChart &) = delete;
    TitledChart &operator=(const TitledChart &) = delete;

private:
    ExplorerWindow *m_window;
};

void ExplorerWindow::copyChart()
{
    const TitledChart titled(this);
    QGuiApplication::clipboard()->setPixmap(m_chartView->grab());
}

void ExplorerWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    widenTable();
}

void ExplorerWindow::widenTable()
{
    QTableView *view = m_ui->tableView;
    const QList<int> sizes = m_ui->splitter->sizes();
    if (!isVisible() || sizes.size() != 2)
        return;
    const int wanted = view->horizontalHeader()->length() + 2 * view->frameWidth() +
        view->verticalScrollBar()->sizeHint().width();
    const int shared = sizes[0] + sizes[1];
    const int width = std::min(wanted, shared / 2);
    if (width > sizes[1])
        m_ui->splitter->setSizes({shared - width, width});
}

void ExplorerWindow::layOutChart()
{
    // A chart lays out its axes, title and legend when its posted events are handled; a picture
    // taken straight after a change would lack them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool ExplorerWindow::saveChartAsPng(const QString &path)
{
    const TitledChart titled(this);
    if (m_chartView->grab().save(path, "PNG"))
        return true;
    QMessageBox::warning(this, tr("Save Chart as PNG"), tr("Cannot write %1.").arg(path));
    return false;
}

bool ExplorerWindow::saveChartAsSvg(const QString &path)
{
    const TitledChart titled(this);
    QSvgGenerator drawing;
    drawing.setFileName(path);
    drawing.setSize(m_chartView->size());
    drawing.setViewBox(m_chartView->rect());
    drawing.setTitle(m_chart->title());
    drawing.setDescription(m_chartView->accessibleDescription());
    QPainter painter;
    if (painter.begin(&drawing)) {
        m_chartView->render(&painter);
        if (painter.end() && QFileInfo(path).size() > 0)
            return true;
    }
    QMessageBox::warning(this, tr("Save Chart as SVG"), tr("Cannot write %1.").arg(path));
    return false;
}

bool ExplorerWindow::saveTableAsCsv(const QString &path)
{
    QSaveFile file(path);
    const std::string text = csvText();
    if (file.open(QIODevice::WriteOnly) &&
        file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.commit())
        return true;
    QMessageBox::warning(this, tr("Save Table as CSV"),
                         tr("Cannot write %1: %2.").arg(path, file.errorString()));
    return false;
}
