// The explorer's window as a user meets it: for a table of questions it shows what
// shared-birthday-table prints for the same options, marks each model's target group on the chart,
// redraws on a change computing only what the change touches, exports what it shows, refuses a
// bad field at the field, and keeps answering while a heavy question is computed.

#include "explorerwindow.h"
#include "application.h"
#include "birthdaychart.h"
#include "birthdaychartview.h"
#include "calendarview.h"
#include "charttexts.h"
#include "classroomdialog.h"
#include "daytext.h"
#include "filledroom.h"
#include "gate.h"
#include "options.h"
#include "roompanel.h"
#include "yourroompanel.h"

#include <QAbstractAxis>
#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QLogValueAxis>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <sys/stat.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <future>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <sys/stat.h>
#include <variant>
#include <vector>

namespace {

// Returns what shared-birthday-table writes for arguments.
QByteArray tableProgram(const QStringList &arguments)
{
    QProcess program;
    program.start(QStringLiteral(SHARED_BIRTHDAY_TABLE), arguments);
    if (!program.waitForFinished(60000) || program.exitCode() != 0)
        return "failed: " + program.readAllStandardError();
    return program.readAllStandardOutput();
}

// Returns the question the command line arguments describe, as the explorer's main reads it.
explorer::Question questionFor(const QStringList &arguments)
{
    std::vector<std::string> words;
    for (const QString &argument : arguments)
        words.push_back(argument.toStdString());
    auto parsed =
        options::parseArguments(words, options::readWeightsFile, options::OptionReader::Rows::Any);
    if (const auto *error = std::get_if<std::string>(&parsed))
        qFatal("%s", error->c_str());
    return explorer::questionFrom(std::get<options::Settings>(parsed));
}

// Contrast as the W3C's accessibility guidelines define it.
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double x = luminance(a);
    const double y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

QString csvOf(const calculator::Table &table)
{
    QString text;
    for (std::size_t row = 0; row <= table.rows.size(); ++row) {
        QStringList cells;
        if (row == 0) {
            for (const std::string &name : table.header)
                cells << QString::fromStdString(name);
        } else {
            for (const auto &cell : table.rows[row - 1])
                cells << QString::fromStdString(cell.value_or(""));
        }
        text += cells.join(QLatin1Char(',')) + QLatin1String("\r\n");
    }
    return text;
}

// Sends request to 127.0.0.1:port on a thread of its own, as a phone would, while the window's
// loop goes on; returns what is answered, empty where the connection is refused.
std::future<std::string> fromAPhone(quint16 port, std::string request)
{
    return std::async(std::launch::async, [port, request] {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        timeval wait {20, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        std::string answer;
        if (connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
            write(fd, request.data(), request.size()) == ssize_t(request.size())) {
            char buffer[16384];
            for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
                answer.append(buffer, std::size_t(n));
        }
        close(fd);
        return answer;
    });
}

} // namespace

class ExplorerWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsWhatTheTableProgramPrints_data();
    void showsWhatTheTableProgramPrints();
    void marksEachModelsTargetGroup_data();
    void marksEachModelsTargetGroup();
    void aChangeRedrawsAndComputesOnlyWhatItTouches();
    void exportsTheTableAndTheChart();
    void aBadFieldIsMarkedAndNotComputed_data();
    void aBadFieldIsMarkedAndNotComputed();
    void everyBadFieldIsMarked();
    void keepsAnsweringWhileAHeavyQuestionRuns();
    void takesWhatIsTypedAsItIsTyped();
    void tabLeavesTheTableAndF11FillsTheScreen();
    void theExplanationFollowsTheCursor();
    void opensWithinTheScreenAndTheRoomsFitTheirWidth();
    void aRoomsButtonsAndCalendarShowTogether();
    void printsTheChartAndTheWholeTable();
    void largerTextGrowsTheChartAndTheTableAndIsKept();
    void readsAWeightsFileOffItsThreadAndRefusesAPipe();
    void resetReturnsToTheClassicPair();
    void keepsTheLastQuestionForTheNextStart();
    void answersARangeOnEitherSideOfSampling();
    void opensOnASavedQuestionItCannotAnswer();
    void followsADarkPalette();
    void aRoomIsDrawnAndManyLandNearTheExactValue();
    void anEnteredRoomIsReadAndMarked();
    void anEnteredRoomShowsWhatTheAnswerCounts();
    void aFilledRoomStopsAtItsFirstMatch();
    void theFirstMatchIsDrawnWithItsMedianMeanAndFilledRooms();
    void aTargetBeyondTheRangeIsOneClickAway();
    void roomsOfEverySizeLieNearTheCurve();
    void stopAndCloseEndALongRunAtOnce();
    void theClassFillsItsRoomFromTheirPhones();
    void daysClickedOnTheCalendarFillYourRoomAndAreSaved();
    void everyFigureTakesTheLocalesForm_data();
    void everyFigureTakesTheLocalesForm();

private:
    // Shows question and waits until the window shows its answer.
    void ask(const explorer::Question &question);
    QList<QLineSeries *> lines() const;

    std::unique_ptr<explorer::ExplorerWindow> m_window;
    // The tests' own settings: the test runs in several sessions at once.
    QTemporaryDir m_settings;
};

void ExplorerWindowTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void ExplorerWindowTest::init()
{
    m_window = std::make_unique<explorer::ExplorerWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The same size on every platform's screen, once it has opened within that screen.
    m_window->resize(1100, 700);
}

void ExplorerWindowTest::cleanup()
{
    m_window.reset();
}

void ExplorerWindowTest::ask(const explorer::Question &question)
{
    QSignalSpy updated(m_window.get(), &explorer::ExplorerWindow::updated);
    m_window->setQuestion(question);
    if (updated.isEmpty())
        QVERIFY2(updated.wait(60000), qPrintable(m_window->statusBar()->currentMessage()));
    // The targets may follow the values.
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isBusy(), 60000);
}

QList<QLineSeries *> ExplorerWindowTest::lines() const
{
    QList<QLineSeries *> found;
    for (QAbstractSeries *series : m_window->chart()->series()) {
        auto *line = qobject_cast<QLineSeries *>(series);
        if (line && !qobject_cast<QScatterSeries *>(series) &&
            !line->name().startsWith(QLatin1String("target")))
            found << line;
    }
    return found;
}

void ExplorerWindowTest::showsWhatTheTableProgramPrints_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<bool>("logAxis");
    const QStringList classic {"-n", "1..100", "-m", "365,quarter"};
    QTest::newRow("no options") << QStringList {} << classic << false;
    QTest::newRow("K = 3, US births")
        << QStringList {"-k", "3", "-m", "us-births", "-n", "1..150"}
        << QStringList {"-k", "3", "-m", "us-births", "-n", "1..150"} << false;
    QTest::newRow("within a day") << QStringList {"-w", "1", "-m", "365", "-n", "1..60"}
                                  << QStringList {"-w", "1", "-m", "365", "-n", "1..60"} << false;
    QTest::newRow("given") << QStringList {"-q", "given", "-m", "365,gregorian", "-n", "0..400"}
                           << QStringList {"-q", "given", "-m", "365,gregorian", "-n", "0..400"}
                           << false;
    QTest::newRow("everyone, with a target")
        << QStringList {"-q", "everyone", "-m", "365", "-p", "0.5"}
        << QStringList {"-q", "everyone", "-m", "365", "-n", "1..100"} << false;
    QTest::newRow("pairs, in fractions")
        << QStringList {"-q", "pairs", "-m", "365,7", "-n", "0..30", "--exact"}
        << QStringList {"-q", "pairs", "-m", "365,7", "-n", "0..30", "--exact"} << false;
    QTest::newRow("approximations")
        << QStringList {"-m", "365", "-n", "1..80", "--approximations"}
        << QStringList {"-m", "365", "-n", "1..80", "--approximations"} << false;
    QTest::newRow("years in the command line's order")
        << QStringList {"-m", "us-births,1000,365", "-n", "1..30"}
        << QStringList {"-m", "us-births,1000,365", "-n", "1..30"} << false;
    QTest::newRow("2^64 days, on a log axis")
        << QStringList {"-m", "2^64", "-n", "1..100000", "--digits", "12"}
        << QStringList {"-m", "2^64", "-n", "1..100000", "--digits", "12"} << true;
}

void ExplorerWindowTest::showsWhatTheTableProgramPrints()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, table);
    QFETCH(bool, logAxis);
    ask(options.isEmpty() ? explorer::Question {} : questionFor(options));
    const QByteArray expected = tableProgram(table + QStringList {"-f", "csv"});
    QCOMPARE(QByteArray::fromStdString(m_window->exports().csvText()), expected);
    // The view shows the table cell for cell (the model's own test covers the view's text).
    QCOMPARE(csvOf(m_window->values()).toUtf8(), expected);
    // One line a column of values, each through every row.
    const auto &header = m_window->values().header;
    int valueColumns = 0;
    for (const std::string &name : header)
        valueColumns += name != "people" && !name.ends_with(" error");
    QCOMPARE(lines().size(), valueColumns);
    const qsizetype rows = qsizetype(m_window->values().rows.size());
    // Thinned beyond a few thousand rows: evenly in n, or in log n (where the small groups are
    // spaced wider than the step, and so fewer points are drawn).
    const qsizetype drawn = lines().front()->count();
    if (logAxis)
        QVERIFY2(drawn > 1000 && drawn <= 2001, qPrintable(QString::number(drawn)));
    else
        QCOMPARE(drawn, std::min<qsizetype>(rows, 2001));
    const auto axes = m_window->chart()->axes(Qt::Horizontal);
    QCOMPARE(axes.size(), 1);
    QCOMPARE(qobject_cast<QLogValueAxis *>(axes.front()) != nullptr, logAxis);
}

void ExplorerWindowTest::marksEachModelsTargetGroup_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("group");
    QTest::newRow("two share") << QStringList {"-m", "365"} << 23;
    QTest::newRow("three share") << QStringList {"-m", "365", "-k", "3", "-n", "1..120"} << 88;
    QTest::newRow("my birthday") << QStringList {"-m", "365", "-q", "given", "-n", "1..300"} << 253;
    QTest::newRow("a day apart") << QStringList {"-m", "365", "-w", "1", "-n", "1..40"} << 14;
    // Beyond the range, the group is marked at the chart's edge.
    QTest::newRow("beyond the range") << QStringList {"-m", "365", "-q", "given"} << 253;
}

void ExplorerWindowTest::marksEachModelsTargetGroup()
{
    QFETCH(QStringList, options);
    QFETCH(int, group);
    ask(questionFor(options));
    QCOMPARE(m_window->targets().rows.size(), 1U);
    QCOMPARE(*m_window->targets().rows[0][1], std::to_string(group));
    // A dot on the target line, and above it the label "365: N".
    QList<QScatterSeries *> markers;
    for (QAbstractSeries *series : m_window->chart()->series()) {
        if (auto *scatter = qobject_cast<QScatterSeries *>(series))
            markers << scatter;
    }
    QCOMPARE(markers.size(), 1);
    QCOMPARE(markers[0]->count(), 1);
    const bool beyond = group > 100 && !options.contains(QStringLiteral("-n"));
    const double shownAt = beyond ? 100 : group;
    QCOMPARE(markers[0]->at(0), QPointF(shownAt, 0.5));
    const auto labels = static_cast<explorer::BirthdayChartView *>(m_window->chartView())
                            ->contents()
                            ->targetLabels();
    QCOMPARE(labels.size(), 1U);
    QCOMPARE(labels[0].first,
             QStringLiteral("365: %1%2").arg(group).arg(beyond ? QStringLiteral(" →") : QString()));
    // Its label stands above the dot, whole within the plot, at the edge too.
    const QRectF label = labels[0].second;
    const QPointF dot = m_window->chart()->mapToPosition(markers[0]->at(0), markers[0]);
    QVERIFY(label.bottom() < dot.y());
    const QRectF area = m_window->chart()->plotArea();
    QVERIFY2(label.left() >= area.left() - 1 && label.right() <= area.right() + 1,
             qPrintable(QStringLiteral("%1 to %2 in %3..%4")
                            .arg(label.left())
                            .arg(label.right())
                            .arg(area.left())
                            .arg(area.right())));
    // A screen reader hears the group in words.
    const QString description = m_window->chartView()->accessibleDescription();
    QVERIFY2(description.contains(QStringLiteral("365: %1 people reach 0.5").arg(group)),
             qPrintable(description));
}

void ExplorerWindowTest::aChangeRedrawsAndComputesOnlyWhatItTouches()
{
    ask(questionFor({"-m", "365,quarter", "-n", "1..200", "-k", "3"}));
    QCOMPARE(lines().size(), 2);
    // Once the window has computed ahead for the usual next changes, a year of 7 days is new.
    QTRY_VERIFY(!m_window->isPrefetching());
    QSignalSpy updated(m_window.get(), &explorer::ExplorerWindow::updated);
    m_window->findChild<QLineEdit *>(QStringLiteral("daysEdit"))->setText(QStringLiteral("7"));
    if (updated.isEmpty())
        QVERIFY(updated.wait(30000));
    QCOMPARE(lines().size(), 3);
    QCOMPARE(lines().back()->name(), QStringLiteral("7"));
    QCOMPARE(lines().back()->count(), 200);
    QCOMPARE(m_window->partsComputed(), 2U); // its column and its target, nothing else
    // A named year switched on was computed ahead, and switched off again is kept: both are
    // answered at once.
    QTRY_VERIFY(!m_window->isBusy() && !m_window->isPrefetching());
    auto *gregorian = m_window->findChild<QCheckBox *>(QStringLiteral("modelGregorian"));
    const qsizetype before = updated.size();
    gregorian->click();
    QCOMPARE(updated.size(), before + 1);
    QCOMPARE(m_window->partsComputed(), 0U);
    QCOMPARE(lines().size(), 4);
    // The table widens to show the new column whole, where the chart can spare the room.
    auto *table = m_window->findChild<QTableView *>(QStringLiteral("tableView"));
    QTRY_COMPARE(table->horizontalScrollBar()->maximum(), 0);
    gregorian->click();
    QCOMPARE(updated.size(), before + 2);
    QCOMPARE(m_window->partsComputed(), 0U);
    QCOMPARE(lines().size(), 3);
    // The cursor follows the keys and reads the exact values.
    m_window->chartView()->setFocus();
    QTest::keyClick(m_window->chartView(), Qt::Key_Right);
    for (int i = 0; i < 87; ++i)
        QTest::keyClick(m_window->chartView(), Qt::Key_Right);
    auto *cursor = m_window->findChild<QLabel *>(QStringLiteral("cursorLabel"));
    QVERIFY2(cursor->text().startsWith(QStringLiteral("88 people: 365 0.511065")),
             qPrintable(cursor->text()));
}

void ExplorerWindowTest::exportsTheTableAndTheChart()
{
    ask(questionFor({"-m", "365,us-births", "-n", "1..100"}));
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("table.csv"));
    QVERIFY(m_window->exports().saveTableAsCsv(csv));
    QFile csvFile(csv);
    QVERIFY(csvFile.open(QIODevice::ReadOnly));
    QCOMPARE(csvFile.readAll(), tableProgram({"-m", "365,us-births", "-n", "1..100", "-f", "csv"}));

    // The picture holds the curve drawn last along its length, not a blank or one colour: at the
    // screen's size, and at the width asked for, which starts at twice the screen's.
    const auto drawsTheCurve = [&](const QImage &picture) {
        QVERIFY(!picture.isNull());
        const QColor curve = lines().back()->pen().color();
        std::set<int> curveColumns;
        std::set<QRgb> colours;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                colours.insert(pixel.rgb());
                if (qAbs(pixel.red() - curve.red()) + qAbs(pixel.green() - curve.green()) +
                        qAbs(pixel.blue() - curve.blue()) <
                    40)
                    curveColumns.insert(x);
            }
        }
        QVERIFY2(colours.size() > 20, qPrintable(QString::number(colours.size())));
        QVERIFY2(curveColumns.size() > std::size_t(picture.width() / 3),
                 qPrintable(QString::number(curveColumns.size())));
    };
    const QString png = folder.filePath(QStringLiteral("chart.png"));
    QVERIFY(m_window->exports().saveChartAsPng(png));
    drawsTheCurve(QImage(png));
    const QSize screen = m_window->chartView()->size();
    int offered = 0;
    QTimer::singleShot(0, this, [&] {
        auto *ask = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(ask);
        offered = ask->intValue();
        ask->accept();
    });
    const int width = m_window->exports().askPictureWidth();
    QCOMPARE(offered, 2 * screen.width());
    QCOMPARE(width, offered);
    QVERIFY(m_window->exports().saveChartAsPng(png, width));
    const QImage large(png);
    QCOMPARE(large.width(), 2 * screen.width());
    QVERIFY(std::abs(large.height() - 2 * screen.height()) <= 1);
    drawsTheCurve(large);

    // The drawing is SVG text that holds the curve as a path and the chart's title.
    const QString svg = folder.filePath(QStringLiteral("chart.svg"));
    QVERIFY(m_window->exports().saveChartAsSvg(svg));
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QByteArray drawing = svgFile.readAll();
    QVERIFY(drawing.contains("<svg"));
    QVERIFY(drawing.contains("<title>Probability that at least 2 of n people share a "
                             "birthday</title>"));
    QVERIFY(drawing.contains(lines().back()->pen().color().name().toLatin1()));
    QVERIFY(drawing.count("<path") + drawing.count("<polyline") > 2);

    // A file that cannot be written is told, and nothing is claimed.
    QTimer::singleShot(0, [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QMessageBox"))
                widget->close();
        }
    });
    QTimer closer;
    connect(&closer, &QTimer::timeout, [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QMessageBox") && widget->isVisible())
                widget->close();
        }
    });
    closer.start(50);
    QVERIFY(!m_window->exports().saveTableAsCsv(QStringLiteral("/nonexistent/table.csv")));
}

void ExplorerWindowTest::aBadFieldIsMarkedAndNotComputed_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("says");
    QTest::newRow("K of 1") << "atLeastEdit"
                            << "1"
                            << "--at-least: '1'";
    QTest::newRow("huge K") << "atLeastEdit"
                            << "10^9"
                            << "--at-least";
    QTest::newRow("huge range") << "lastEdit"
                                << "10^30"
                                << "--people";
    QTest::newRow("empty") << "firstEdit"
                           << ""
                           << "--people";
    QTest::newRow("target of 1") << "targetEdit"
                                 << "1"
                                 << "--target: '1'";
    QTest::newRow("a day count of 0") << "daysEdit"
                                      << "0"
                                      << "--model: '0'";
    // A combination is marked at the field its fault names: W with a weighted year.
    QTest::newRow("W with the quarter year") << "withinEdit"
                                             << "1"
                                             << "--within is for equally likely days";
    QTest::newRow("a range in one end") << "firstEdit"
                                        << "1..5"
                                        << "each field holds one group size";
    QTest::newRow("a blank inside a day count") << "daysEdit"
                                                << "1 000"
                                                << "--model: '1 000'";
}

void ExplorerWindowTest::everyBadFieldIsMarked()
{
    // Two fields wrong at once are both marked, each with its own fault; mending one leaves the
    // other marked and the answer still not shown.
    ask(explorer::Question {});
    auto *atLeast = m_window->findChild<QLineEdit *>(QStringLiteral("atLeastEdit"));
    auto *days = m_window->findChild<QLineEdit *>(QStringLiteral("daysEdit"));
    QVERIFY(atLeast && days);
    atLeast->setText(QStringLiteral("1"));
    days->setText(QStringLiteral("2^300"));
    QVERIFY(atLeast->property("invalid").toBool());
    QVERIFY(days->property("invalid").toBool());
    QVERIFY2(atLeast->toolTip().contains(QLatin1String("--at-least")),
             qPrintable(atLeast->toolTip()));
    QVERIFY2(days->toolTip().contains(QLatin1String("--model: '2^300'")),
             qPrintable(days->toolTip()));
    atLeast->setText(QStringLiteral("2"));
    QVERIFY(!atLeast->property("invalid").toBool());
    QVERIFY(days->property("invalid").toBool());
    QVERIFY(m_window->exports().csvText().empty());
    days->clear();
    QVERIFY(!days->property("invalid").toBool());
    // An emptied target is a fault of its own, and the chart keeps no target of before.
    auto *target = m_window->findChild<QLineEdit *>(QStringLiteral("targetEdit"));
    QVERIFY(target);
    target->clear();
    QVERIFY(target->property("invalid").toBool());
    QVERIFY(m_window->targets().rows.empty());
    QVERIFY(m_window->exports().csvText().empty());
}

void ExplorerWindowTest::aBadFieldIsMarkedAndNotComputed()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, says);
    ask(explorer::Question {});
    QVERIFY(!m_window->exports().csvText().empty());
    auto *edit = m_window->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    QSignalSpy updated(m_window.get(), &explorer::ExplorerWindow::updated);
    edit->setText(text);
    QVERIFY(edit->property("invalid").toBool());
    QVERIFY2(edit->toolTip().contains(says), qPrintable(edit->toolTip()));
    QVERIFY(!m_window->isBusy());
    QTest::qWait(50);
    QCOMPARE(updated.size(), 0);
    // Nothing is shown as the answer of a question that is no longer in the fields.
    QVERIFY(m_window->exports().csvText().empty());
    QVERIFY(m_window->targets().rows.empty());
    // Mended, the mark goes and the answer comes.
    edit->setText(QString::fromStdString(field == "targetEdit"       ? "0.5"
                                             : field == "daysEdit"   ? "7"
                                             : field == "lastEdit"   ? "100"
                                             : field == "firstEdit"  ? "1"
                                             : field == "withinEdit" ? "0"
                                                                     : "2"));
    QVERIFY(!edit->property("invalid").toBool());
    if (updated.isEmpty())
        QVERIFY(updated.wait(30000));
}

void ExplorerWindowTest::takesWhatIsTypedAsItIsTyped()
{
    // Typed, not set: no character is dropped on the way, so that "1.5" stays "1.5" and is
    // refused, rather than read as 15.
    ask(explorer::Question {});
    const struct
    {
        const char *field;
        const char *typed;
        const char *says;
    } cases[] = {
        {"atLeastEdit", "1.5", "--at-least: '1.5'"},
        {"atLeastEdit", "1e3", "--at-least: '1e3'"},
        {"lastEdit", "200..1", "each field holds one group size"},
        {"targetEdit", "0;5", "--target: '0;5'"},
    };
    for (const auto &c : cases) {
        auto *edit = m_window->findChild<QLineEdit *>(QLatin1String(c.field));
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, QLatin1String(c.typed));
        QCOMPARE(edit->text(), QLatin1String(c.typed));
        QVERIFY2(edit->property("invalid").toBool(), c.typed);
        QVERIFY2(edit->toolTip().contains(QLatin1String(c.says)), qPrintable(edit->toolTip()));
        edit->setText(QString::fromLatin1(c.field == std::string("targetEdit")     ? "0.5"
                                              : c.field == std::string("lastEdit") ? "100"
                                                                                   : "2"));
        QVERIFY(!edit->property("invalid").toBool());
    }
    // The target takes the locale's decimal separator as well as a point.
    m_window->setLocale(QLocale(QLocale::German, QLocale::Germany));
    auto *target = m_window->findChild<QLineEdit *>(QStringLiteral("targetEdit"));
    QSignalSpy updated(m_window.get(), &explorer::ExplorerWindow::updated);
    target->setText(QStringLiteral("0,25"));
    QVERIFY(!target->property("invalid").toBool());
    if (updated.isEmpty())
        QVERIFY(updated.wait(30000));
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isBusy(), 30000);
    QCOMPARE(*m_window->targets().rows.front()[1], std::string("15"));
    m_window->setLocale(QLocale::c());
}

void ExplorerWindowTest::tabLeavesTheTableAndF11FillsTheScreen()
{
    ask(explorer::Question {});
    auto *table = m_window->findChild<QTableView *>(QStringLiteral("tableView"));
    QVERIFY(table);
    m_window->activateWindow();
    table->setFocus();
    QTRY_VERIFY(table->hasFocus());
    // Tab goes on to the next control, as in a form; the arrows move inside the table.
    QTest::keyClick(table, Qt::Key_Tab);
    QVERIFY(!table->hasFocus());
    QVERIFY(QApplication::focusWidget());
    // From the form, Tab comes to the chart, at the top of the middle, before the table.
    auto *reset = m_window->findChild<QPushButton *>(QStringLiteral("resetButton"));
    reset->setFocus();
    QTRY_VERIFY(reset->hasFocus());
    QTest::keyClick(reset, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_window->chartView()));
    // Ctrl+A and Ctrl+C copy the whole table with its headings.
    table->setFocus();
    table->selectAll();
    QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(
        QGuiApplication::clipboard()->text().startsWith(QStringLiteral("people\t365\tquarter\n")));
    // F11 fills the screen, and again leaves it.
    QTest::keyClick(m_window.get(), Qt::Key_F11);
    QTRY_VERIFY(m_window->windowState() & Qt::WindowFullScreen);
    QTest::keyClick(m_window.get(), Qt::Key_F11);
    QTRY_VERIFY(!(m_window->windowState() & Qt::WindowFullScreen));
}

void ExplorerWindowTest::theExplanationFollowsTheCursor()
{
    ask(explorer::Question {});
    auto *view = m_window->findChild<QTextBrowser *>(QStringLiteral("explanationView"));
    QVERIFY(view && view->isVisible());
    // With no cursor, the target's group; then the group the cursor stands at.
    QTRY_VERIFY2(
        view->toPlainText().contains(QStringLiteral("1 − 365/365 × 364/365 × … × 343/365")),
        qPrintable(view->toPlainText()));
    QVERIFY(view->toPlainText().contains(QStringLiteral("365: 0.507297")));
    m_window->chartView()->setFocus();
    QTest::keyClick(m_window->chartView(), Qt::Key_End);
    QTRY_VERIFY(view->toPlainText().contains(QStringLiteral("× 266/365")));
    QVERIFY(view->toPlainText().contains(QStringLiteral("100 people make 100×99/2 = 4950 pairs")));
    // A screen reader reads it, and a mouse selects it.
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(view);
    QVERIFY(reader && reader->textInterface());
    QVERIFY(reader->textInterface()
                ->text(0, reader->textInterface()->characterCount())
                .contains(QStringLiteral("4950 pairs")));
    QVERIFY(view->textInteractionFlags() & Qt::TextSelectableByMouse);
}

void ExplorerWindowTest::opensWithinTheScreenAndTheRoomsFitTheirWidth()
{
    // Made larger than any screen, it opens within the screen's room.
    explorer::ExplorerWindow large;
    large.resize(5000, 4000);
    large.show();
    QVERIFY(QTest::qWaitForWindowExposed(&large));
    const QRect room = large.screen()->availableGeometry();
    QVERIFY2(large.width() <= room.width() && large.height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2 in %3x%4")
                            .arg(large.width())
                            .arg(large.height())
                            .arg(room.width())
                            .arg(room.height())));
    // The rooms' three parts go one below the other where they are not wide enough beside each
    // other: the calendar is never cut, and no scroll bar runs sideways.
    ask(explorer::Question {});
    QTRY_VERIFY(m_window->rooms());
    auto *area = m_window->findChild<QScrollArea *>(QStringLiteral("roomArea"));
    QVERIFY(area);
    for (const int width : {1024, 1400, 2400}) {
        m_window->resize(width, 700);
        QTRY_COMPARE(m_window->width(), width);
        QTRY_VERIFY2(!area->horizontalScrollBar()->isVisible(), qPrintable(QString::number(width)));
        auto *calendar = m_window->rooms()->findChild<explorer::CalendarView *>();
        QVERIFY(calendar);
        QVERIFY(calendar->width() >= calendar->minimumSizeHint().width());
    }
    // At its smallest the chart covers neither its title nor the hint below it, each whole.
    m_window->resize(1, 1);
    QTRY_COMPARE(m_window->size(), m_window->minimumSize().expandedTo(m_window->minimumSizeHint()));
    auto *title = m_window->findChild<QLabel *>(QStringLiteral("chartTitle"));
    auto *hint = m_window->findChild<QLabel *>(QStringLiteral("cursorLabel"));
    const QRect chart = m_window->chartView()->geometry();
    for (const QLabel *label : {title, hint}) {
        QTRY_VERIFY2(!label->geometry().intersects(chart) &&
                         label->height() >= label->heightForWidth(label->width()),
                     qPrintable(label->objectName()));
    }
}

void ExplorerWindowTest::aRoomsButtonsAndCalendarShowTogether()
{
    // In a window of a screen 1024 by 768, less its title bar: once the rooms' tab is shown and a
    // room drawn, its buttons, the whole calendar and the tab of the user's room are in view
    // together, with no scroll bar sideways; that tab shows the user's room in one click.
    ask(explorer::Question {});
    QTRY_VERIFY(m_window->rooms());
    m_window->resize(1024, 720);
    QTRY_COMPARE(m_window->size(), QSize(1024, 720));
    auto *lower = m_window->findChild<QTabWidget *>(QStringLiteral("lowerTabs"));
    lower->setCurrentWidget(m_window->findChild<QWidget *>(QStringLiteral("roomsPage")));
    explorer::RoomPanel *rooms = m_window->rooms();
    rooms->drawRoom();
    auto *area = m_window->findChild<QScrollArea *>(QStringLiteral("roomArea"));
    const auto inView = [area](const QWidget *widget) {
        return widget->isVisible() &&
            area->viewport()->rect().contains(
                QRect(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size()));
    };
    auto *button = rooms->findChild<QPushButton *>(QStringLiteral("drawButton"));
    auto *calendar = rooms->findChild<explorer::CalendarView *>();
    auto *panels = rooms->findChild<QTabBar *>(QStringLiteral("roomTabs"));
    QVERIFY(button && calendar && panels);
    QTRY_VERIFY(inView(button) && inView(calendar) && inView(panels));
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QTest::mouseClick(panels, Qt::LeftButton, {}, panels->tabRect(1).center());
    auto *birthdays = rooms->findChild<QPlainTextEdit *>(QStringLiteral("birthdaysEdit"));
    QTRY_VERIFY(inView(birthdays) && inView(calendar));
}

void ExplorerWindowTest::largerTextGrowsTheChartAndTheTableAndIsKept()
{
    ask(explorer::Question {});
    auto *table = m_window->findChild<QTableView *>(QStringLiteral("tableView"));
    const double usualTable = table->font().pointSizeF();
    const double usualLegend = m_window->chart()->legend()->font().pointSizeF();
    const int usualRow = table->rowHeight(0);
    m_window->activateWindow();
    table->setFocus();
    QTRY_VERIFY(table->hasFocus());
    QTest::keyClick(table, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(table, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(m_window->textScale(), 1.5625);
    QCOMPARE(table->font().pointSizeF(), usualTable * 1.5625);
    QCOMPARE(m_window->chart()->legend()->font().pointSizeF(), usualLegend * 1.5625);
    for (QAbstractAxis *axis : m_window->chart()->axes())
        QCOMPARE(axis->labelsFont().pointSizeF(), usualLegend * 1.5625);
    // A window opened next has it too, until Ctrl+0 brings the usual size back.
    explorer::ExplorerWindow next;
    QCOMPARE(next.textScale(), 1.5625);
    QTest::keyClick(table, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(m_window->textScale(), 1.0);
    QCOMPARE(table->font().pointSizeF(), usualTable);
    // Exactly the look it started with: the rows as high as they were.
    QCOMPARE(table->rowHeight(0), usualRow);
    QCOMPARE(explorer::ExplorerWindow().textScale(), 1.0);
    // Presenting shows the chart alone, its text at least 20 pixels high, and then everything
    // as it was.
    auto *form = m_window->findChild<QWidget *>(QStringLiteral("controls"));
    QTest::keyClick(table, Qt::Key_F5);
    QVERIFY(!form->isVisible() && !table->isVisible());
    for (QAbstractAxis *axis : m_window->chart()->axes())
        QVERIFY(QFontMetricsF(axis->labelsFont()).height() >= 20);
    QTest::keyClick(m_window->chartView(), Qt::Key_F5);
    QTRY_VERIFY(form->isVisible() && table->isVisible());
    QCOMPARE(m_window->chart()->axes().front()->labelsFont().pointSizeF(), usualLegend);
}

void ExplorerWindowTest::printsTheChartAndTheWholeTable()
{
    // 300 rows take more than one page after the chart: every row is printed, page after page.
    explorer::Question asked;
    asked.lastPeople = "300";
    ask(asked);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("birthdays.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    m_window->exports().printTo(&printer);
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    QVERIFY2(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                     bytes.count("/Type /Page ") + bytes.count("/Type /Page>") >=
                 2,
             bytes.left(200).constData());
    // The question is its title, which a reader shows (Qt writes it in UTF-16 with its mark).
    QByteArray title("\xfe\xff");
    for (const QChar c : static_cast<explorer::BirthdayChartView *>(m_window->chartView())->title())
        title += char(c.unicode() >> 8), title += char(c.unicode() & 0xff);
    QVERIFY(bytes.contains("/Title (" + title + ")"));
    // A reader opens it without a fault, and finds every row: the table's blocks stand side by
    // side across the page, each with its header.
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QVERIFY2(!reader.isEmpty(), "pdftotext (poppler-utils) reads the PDF back");
    QProcess read;
    read.start(reader, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY(read.waitForFinished(60000));
    QCOMPARE(read.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(read.readAllStandardError()), QString());
    const QString text = QString::fromUtf8(read.readAllStandardOutput());
    // Side by side, 300 rows fill three pages, where one strip of rows a page would take six.
    QVERIFY2(text.count(QLatin1Char('\f')) <= 4, qPrintable(text.left(2000)));
    for (const char *row : {"1", "100", "300"}) {
        const QRegularExpression cell(QStringLiteral("(^|\\s)%1\\s+[01]\\.").arg(row),
                                      QRegularExpression::MultilineOption);
        QVERIFY2(text.contains(cell), row);
    }
    // The preview's Print stays in view where its tool bar is too narrow for all it holds.
    QPrintPreviewDialog preview(&printer);
    explorer::Exports::showPrintFirst(preview);
    auto *bar = preview.findChild<QToolBar *>();
    QVERIFY(bar);
    preview.resize(bar->sizeHint().width() / 2, 600);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QAction *print = nullptr;
    for (QAction *action : bar->actions()) {
        if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print"))
            print = action;
    }
    QVERIFY(print);
    QTRY_VERIFY(bar->widgetForAction(print) && bar->widgetForAction(print)->isVisible());
}

void ExplorerWindowTest::keepsAnsweringWhileAHeavyQuestionRuns()
{
    ask(explorer::Question {});
    // The computation is held on the worker's threads until the window closes.
    Gate gate;
    m_window->setEvaluator(gate.evaluator());
    m_window->setQuestion(questionFor({"-q", "everyone", "-m", "365,quarter", "-n", "1..20000"}));
    QVERIFY(m_window->isBusy());
    QTRY_VERIFY(gate.entered() > 0);
    bool handled = false;
    QTimer::singleShot(0, this, [&] { handled = true; });
    QTRY_VERIFY(handled);
    // It shows that it is working, and the fields still take what is typed.
    QTRY_VERIFY(m_window->statusBar()->currentMessage().contains(QStringLiteral("Working")));
    auto *target = m_window->findChild<QLineEdit *>(QStringLiteral("targetEdit"));
    QTest::keyClicks(target, QStringLiteral("5"));
    QVERIFY(target->text().endsWith(QLatin1Char('5')));
    QVERIFY(m_window->isBusy());
    // Closed now, the window and its computation go: the held parts are stopped.
    m_window->close();
    m_window.reset();
    QVERIFY(gate.stopped() > 0);
    QCOMPARE(gate.stopped(), gate.entered());
}

void ExplorerWindowTest::readsAWeightsFileOffItsThreadAndRefusesAPipe()
{
    ask(explorer::Question {});
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A named pipe that no one writes to: a window that opened it to read would wait for ever.
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    explorer::Question question;
    question.namedModels = {"365"};
    question.weightsPath = pipe.toStdString();
    m_window->setQuestion(question);
    auto *button = m_window->findChild<QPushButton *>(QStringLiteral("weightsButton"));
    QVERIFY(button);
    QTRY_VERIFY(button->property("invalid").toBool());
    QVERIFY2(button->accessibleDescription().contains(QStringLiteral("is a named pipe")),
             qPrintable(button->accessibleDescription()));

    // A file of counts is read, and its column and its rooms' year follow.
    const QString counts = folder.filePath(QStringLiteral("counts.txt"));
    {
        QFile file(counts);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int day = 1; day <= 30; ++day)
            file.write(QByteArray::number(day) + '\n');
    }
    question.weightsPath = counts.toStdString();
    QSignalSpy updated(m_window.get(), &explorer::ExplorerWindow::updated);
    m_window->setQuestion(question);
    QVERIFY(m_window->isBusy());
    QVERIFY(updated.wait(60000));
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isBusy(), 60000);
    QVERIFY(!button->property("invalid").toBool());
    QCOMPARE(m_window->values().header.back(), std::string("weights"));
    QTRY_VERIFY(m_window->rooms());
    auto *years = m_window->rooms()->findChild<QComboBox *>(QStringLiteral("yearBox"));
    QVERIFY(years);
    QTRY_VERIFY(years->findText(QStringLiteral("weights")) >= 0);

    // A bad file next: the old file's column goes from the table, the chart and the CSV; the
    // rest stays.
    const QString bad = folder.filePath(QStringLiteral("bad.txt"));
    {
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1\ntwo\n");
    }
    question.weightsPath = bad.toStdString();
    m_window->setQuestion(question);
    QTRY_VERIFY(button->property("invalid").toBool());
    QCOMPARE(m_window->values().header, (std::vector<std::string> {"people", "365"}));
    QCOMPARE(m_window->values().rows.front().size(), 2U);
    QVERIFY(
        !QString::fromStdString(m_window->exports().csvText()).contains(QStringLiteral("weights")));
    for (QLineSeries *line : lines())
        QVERIFY(line->name() != QStringLiteral("weights"));
    // With no other year, nothing is left to show.
    question.namedModels.clear();
    m_window->setQuestion(question);
    QTRY_VERIFY(m_window->values().header.empty());
    QVERIFY(m_window->exports().csvText().empty());
}

void ExplorerWindowTest::resetReturnsToTheClassicPair()
{
    ask(questionFor({"-q", "given", "-k", "3", "-m", "gregorian", "-n", "5..9"}));
    QSignalSpy updated(m_window.get(), &explorer::ExplorerWindow::updated);
    m_window->findChild<QPushButton *>(QStringLiteral("resetButton"))->click();
    if (updated.isEmpty())
        QVERIFY(updated.wait(30000));
    QVERIFY(m_window->question() == explorer::Question {});
    QCOMPARE(QByteArray::fromStdString(m_window->exports().csvText()),
             tableProgram({"-n", "1..100", "-f", "csv"}));
}

void ExplorerWindowTest::keepsTheLastQuestionForTheNextStart()
{
    QSettings().clear();
    QVERIFY(explorer::ExplorerWindow::savedQuestion() == explorer::Question {});
    const explorer::Question asked = questionFor(
        {"-k", "3", "-m", "gregorian,1000", "-n", "5..9", "--digits", "9", "--approximations"});
    ask(asked);
    m_window->close();
    QVERIFY(explorer::ExplorerWindow::savedQuestion() == asked);

    // A close that changes nothing leaves the file alone: each write replaces it by a new one.
    const QByteArray path = QFile::encodeName(QSettings().fileName());
    struct stat written
    { };
    QCOMPARE(::stat(path.constData(), &written), 0);
    m_window->show();
    m_window->close();
    struct stat after
    { };
    QCOMPARE(::stat(path.constData(), &after), 0);
    QCOMPARE(after.st_ino, written.st_ino);

    // A change is kept, and so are a field emptied, a model unchecked and approximations off.
    m_window->show();
    const explorer::Question changed =
        questionFor({"-q", "given", "-k", "4", "-m", "gregorian", "-n", "5..9", "--digits", "9"});
    ask(changed);
    m_window->close();
    QVERIFY(explorer::ExplorerWindow::savedQuestion() == changed);
}

void ExplorerWindowTest::aRoomIsDrawnAndManyLandNearTheExactValue()
{
    ask(explorer::Question {});
    QTRY_VERIFY(m_window->rooms());
    explorer::RoomPanel *rooms = m_window->rooms();
    rooms->findChild<QLineEdit *>(QStringLiteral("sizeEdit"))->setText(QStringLiteral("23"));
    rooms->findChild<QLineEdit *>(QStringLiteral("seedEdit"))->setText(QStringLiteral("2026"));
    rooms->drawRoom();
    auto *shared = rooms->findChild<QListWidget *>(QStringLiteral("sharedList"));
    QVERIFY(shared->count() >= 1);
    const QString first = shared->item(0)->text();
    QVERIFY2(first.contains(QStringLiteral(" people")) ||
                 first == QStringLiteral("No day is shared"),
             qPrintable(first));
    QVERIFY(rooms->findChild<QLabel *>(QStringLiteral("roomLabel"))
                ->text()
                .contains(QStringLiteral("23 people")));

    QSignalSpy ended(rooms, &explorer::RoomPanel::runEnded);
    rooms->runRooms();
    QVERIFY(ended.wait(30000));
    const auto run = *rooms->lastRun();
    QCOMPARE(run.rooms, 10000U);
    const double exact = 0.507297;
    QVERIFY2(std::abs(run.mean() - exact) < 4 * std::sqrt(exact * (1 - exact) / 10000),
             qPrintable(QString::number(run.mean())));
    auto *share = rooms->findChild<QLabel *>(QStringLiteral("shareLabel"));
    QVERIFY2(share->text().contains(QStringLiteral("(95 % confidence interval ")),
             qPrintable(share->text()));
    // Its counts are grouped as the button's are.
    QVERIFY2(share->text().startsWith(QStringLiteral("In %1 of 10,000 rooms, at least 2 people")
                                          .arg(QLocale().toString(qulonglong(run.total)))),
             qPrintable(share->text()));
    QTRY_COMPARE(rooms->findChild<QLabel *>(QStringLiteral("exactLabel"))->text(),
                 QStringLiteral("Exact probability: 0.507297"));
    // The same seed runs the same rooms again.
    rooms->runRooms();
    QVERIFY(ended.wait(30000));
    QCOMPARE(rooms->lastRun()->total, run.total);

    // A seed beyond 64 bits, or a room of none, is marked and never read as another value.
    auto *seed = rooms->findChild<QLineEdit *>(QStringLiteral("seedEdit"));
    auto *size = rooms->findChild<QLineEdit *>(QStringLiteral("sizeEdit"));
    auto *label = rooms->findChild<QLabel *>(QStringLiteral("roomLabel"));
    const QString shown = label->text();
    for (const auto &[field, text] :
         {std::pair(seed, "18446744073709551616"), std::pair(size, "0"), std::pair(size, "1.5")}) {
        field->clear();
        QTest::keyClicks(field, QLatin1String(text));
        QCOMPARE(field->text(), QLatin1String(text));
        QVERIFY2(field->property("invalid").toBool(), text);
        rooms->drawRoom();
        QCOMPARE(label->text(), shown);
        field->setText(QStringLiteral("23"));
        QVERIFY(!field->property("invalid").toBool());
    }
}

void ExplorerWindowTest::aFilledRoomStopsAtItsFirstMatch()
{
    ask(explorer::Question {});
    QTRY_VERIFY(m_window->rooms());
    explorer::RoomPanel *rooms = m_window->rooms();
    rooms->findChild<QLineEdit *>(QStringLiteral("seedEdit"))->setText(QStringLiteral("2026"));
    // The first room of seed 2026, filled on its own.
    const auto year = std::get<simulation::RoomYear>(
        simulation::roomYearFor(m_window->values().header.size() > 1
                                    ? std::get<calculator::Model>(calculator::parseModel("365"))
                                    : calculator::Model {},
                                {}));
    simulation::FilledRoom expected(year.year, {simulation::Event::Any, 2, 0}, 2026, 0);
    while (!expected.addPerson()) { }
    const auto &match = *expected.match();
    const QString words = QStringLiteral("Person %1 shares %2 with person %3.")
                              .arg(match.person + 1)
                              .arg(explorer::dayText(year, expected.birthdays()[match.person]))
                              .arg(match.with.front() + 1);
    // By hand, a person a press, until the match; the calendar holds everyone so far.
    auto *step = rooms->findChild<QPushButton *>(QStringLiteral("stepButton"));
    auto *label = rooms->findChild<QLabel *>(QStringLiteral("fillLabel"));
    for (std::size_t person = 0; person <= match.person; ++person) {
        QVERIFY(rooms->filledRooms().empty());
        step->click();
        const auto &counts = rooms->findChild<explorer::CalendarView *>()->counts();
        QCOMPARE(std::accumulate(counts.begin(), counts.end(), 0U), unsigned(person + 1));
    }
    QVERIFY2(label->text().startsWith(words), qPrintable(label->text() + " / " + words));
    QCOMPARE(rooms->filledRooms(), std::vector<std::size_t> {match.person + 1});
    // Then at its pace, to the next room's match, which joins the tally.
    rooms->findChild<QSpinBox *>(QStringLiteral("paceBox"))->setValue(50);
    QSignalSpy filled(rooms, &explorer::RoomPanel::roomFilled);
    rooms->fillRoom();
    QVERIFY(filled.wait(60000));
    QCOMPARE(rooms->filledRooms().size(), 2U);
    QVERIFY(label->text().contains(QStringLiteral("2 rooms filled")));
}

void ExplorerWindowTest::theFirstMatchIsDrawnWithItsMedianMeanAndFilledRooms()
{
    ask(questionFor({QStringLiteral("-q"), QStringLiteral("first"), QStringLiteral("-n"),
                     QStringLiteral("1..80"), QStringLiteral("-m"), QStringLiteral("365")}));
    // The distribution without its row of means, which stands apart.
    const calculator::Table &values = m_window->values();
    QCOMPARE(values.rows.size(), 80U);
    QCOMPARE(*values.rows[22][1], std::string("0.031602"));
    // The saved table ends with the mean, as the table program's does.
    QCOMPARE(QByteArray::fromStdString(m_window->exports().csvText()),
             tableProgram({"-q", "first", "-n", "1..80", "-m", "365", "-f", "csv"}));
    QMap<QString, QLineSeries *> byName;
    for (QLineSeries *line : lines())
        byName[line->name()] = line;
    QVERIFY2(byName.contains(QStringLiteral("365 median: 23")),
             qPrintable(byName.keys().join(';')));
    QVERIFY2(byName.contains(QStringLiteral("365 mean: 24.62")),
             qPrintable(byName.keys().join(';')));
    // Each upright, from the axis to the top of the curve.
    const QLineSeries *mean = byName[QStringLiteral("365 mean: 24.62")];
    QCOMPARE(mean->count(), 2);
    QCOMPARE(mean->at(0).x(), mean->at(1).x());
    QVERIFY(std::abs(mean->at(0).x() - 24.6166) < 1e-3);
    QVERIFY(mean->at(1).y() >= 0.0323);
    QVERIFY(mean->at(1).y() < 0.05);
    const QString description = m_window->chartView()->accessibleDescription();
    QVERIFY2(description.contains(QStringLiteral("comes by person 23 in half the rooms")),
             qPrintable(description));
    QVERIFY2(description.contains(QStringLiteral("with person 24.62 on average")),
             qPrintable(description));

    // Rooms filled to their match land beside the curve, as the share that took each number.
    QTRY_VERIFY(m_window->rooms());
    explorer::RoomPanel *rooms = m_window->rooms();
    rooms->findChild<QLineEdit *>(QStringLiteral("seedEdit"))->setText(QStringLiteral("7"));
    auto *step = rooms->findChild<QPushButton *>(QStringLiteral("stepButton"));
    QSignalSpy filled(rooms, &explorer::RoomPanel::roomFilled);
    for (int press = 0; filled.size() < 3 && press < 3 * 366; ++press)
        step->click();
    QCOMPARE(filled.size(), 3);
    const QScatterSeries *tally = nullptr;
    for (QAbstractSeries *series : m_window->chart()->series()) {
        if (series->name().startsWith(QLatin1String("filled rooms (3)")))
            tally = qobject_cast<QScatterSeries *>(series);
    }
    QVERIFY(tally);
    double shares = 0;
    for (int i = 0; i < tally->count(); ++i) {
        const auto &room = rooms->filledRooms();
        QVERIFY(std::count(room.begin(), room.end(), std::size_t(tally->at(i).x())) > 0);
        shares += tally->at(i).y();
    }
    QVERIFY(std::abs(shares - 1) < 1e-9);
}

void ExplorerWindowTest::aTargetBeyondTheRangeIsOneClickAway()
{
    explorer::Question question;
    question.question = "given";
    question.namedModels = {"365"};
    ask(question);
    auto *widen = m_window->findChild<QPushButton *>(QStringLiteral("widenButton"));
    QVERIFY(widen->isVisible());
    QCOMPARE(widen->text(), QStringLiteral("Show 1 to 253 people"));
    QSignalSpy updated(m_window.get(), &explorer::ExplorerWindow::updated);
    widen->click();
    if (updated.isEmpty())
        QVERIFY(updated.wait(60000));
    QTRY_VERIFY(!m_window->isBusy());
    QCOMPARE(m_window->findChild<QLineEdit *>(QStringLiteral("lastEdit"))->text(),
             QStringLiteral("253"));
    QCOMPARE(*m_window->values().rows.back()[0], std::string("253"));
    QVERIFY(!widen->isVisible());
    // The room's size follows the target where asked, and again when the target moves.
    QTRY_VERIFY(m_window->rooms());
    auto *size = m_window->rooms()->findChild<QLineEdit *>(QStringLiteral("sizeEdit"));
    m_window->rooms()->findChild<QCheckBox *>(QStringLiteral("followBox"))->setChecked(true);
    QCOMPARE(size->text(), QStringLiteral("253"));
    question.question = "any";
    question.lastPeople = "253";
    ask(question);
    QCOMPARE(size->text(), QStringLiteral("23"));
}

void ExplorerWindowTest::roomsOfEverySizeLieNearTheCurve()
{
    explorer::Question question;
    question.namedModels = {"365"};
    question.lastPeople = "60";
    ask(question);
    QTRY_VERIFY(m_window->rooms());
    explorer::RoomPanel *rooms = m_window->rooms();
    rooms->findChild<QLineEdit *>(QStringLiteral("seedEdit"))->setText(QStringLiteral("2026"));
    rooms->findChild<QSpinBox *>(QStringLiteral("roomsBox"))->setValue(2000);
    QSignalSpy ended(rooms, &explorer::RoomPanel::runEnded);
    rooms->runEverySize();
    QVERIFY(ended.wait(60000));
    auto *view = static_cast<explorer::BirthdayChartView *>(m_window->chartView());
    const auto &points = view->simulated();
    QCOMPARE(points.size(), 60U);
    // Most sizes' intervals hold the exact value: 95 % of them, but for chance.
    const calculator::Table &values = m_window->values();
    int inside = 0;
    for (const simulation::SimulatedSize &point : points) {
        const auto row = std::size_t(point.people) - 1;
        QCOMPARE(values.figures[row][0], point.people);
        inside += point.low <= values.figures[row][1] && values.figures[row][1] <= point.high;
        QVERIFY(point.low <= point.mean && point.mean <= point.high);
    }
    QVERIFY2(inside >= 51, qPrintable(QString::number(inside)));
    // A new question clears them.
    question.lastPeople = "50";
    ask(question);
    QVERIFY(view->simulated().empty());
}

void ExplorerWindowTest::anEnteredRoomIsReadAndMarked()
{
    ask(questionFor({"-m", "quarter"}));
    QTRY_VERIFY(m_window->rooms());
    explorer::RoomPanel *rooms = m_window->rooms();
    auto *text = rooms->findChild<QPlainTextEdit *>(QStringLiteral("birthdaysEdit"));
    QSignalSpy entered(rooms, &explorer::RoomPanel::roomEntered);
    text->setPlainText(QStringLiteral("2024-03-03\n3/3\nMarch 3\nFebruary 29\nnot a date\n"
                                      "\n02-29\n12-25\n13/1\n"));
    QTRY_VERIFY(!entered.isEmpty() && entered.last().first().value<std::optional<double>>());
    auto *bad = rooms->findChild<QListWidget *>(QStringLiteral("badList"));
    QCOMPARE(bad->count(), 2);
    QVERIFY2(bad->item(0)->text().startsWith(QStringLiteral("Line 5: 'not a date'")),
             qPrintable(bad->item(0)->text()));
    QVERIFY(bad->item(1)->text().startsWith(QStringLiteral("Line 9: '13/1' has no month")));
    auto *shared = rooms->findChild<QListWidget *>(QStringLiteral("sharedList"));
    QCOMPARE(shared->count(), 2);
    QCOMPARE(shared->item(0)->text(), QStringLiteral("March 3: 3 people"));
    QCOMPARE(shared->item(1)->text(), QStringLiteral("February 29: 2 people"));
    auto *label = rooms->findChild<QLabel *>(QStringLiteral("yourLabel"));
    QVERIFY2(label->text().startsWith(QStringLiteral("6 people. 2 lines not read.")),
             qPrintable(label->text()));
    QVERIFY2(label->text().contains(QStringLiteral("A room of 6 has this with probability "
                                                   "0.040415")),
             qPrintable(label->text()));
    // The chart marks where a room of six stands.
    QScatterSeries *marker = nullptr;
    for (QAbstractSeries *series : m_window->chart()->series()) {
        if (series->name() == QStringLiteral("your room"))
            marker = qobject_cast<QScatterSeries *>(series);
    }
    QVERIFY(marker);
    QCOMPARE(marker->count(), 1);
    // On the curve: at the figure the table's row of six has, which its six decimals round.
    const calculator::Table &values = m_window->values();
    QCOMPARE(*values.rows[5].front(), std::string("6"));
    QCOMPARE(marker->at(0), QPointF(6, values.figures[5][1]));
    QVERIFY(std::abs(marker->at(0).y() - 0.040415) <= 5e-7);
    QVERIFY(m_window->chartView()->accessibleDescription().contains(
        QStringLiteral("Your room of 6 people")));
    // A list that holds no date any more leaves no room shown.
    rooms->findChild<QPlainTextEdit *>(QStringLiteral("birthdaysEdit"))
        ->setPlainText(QStringLiteral("no dates here"));
    auto *calendar = rooms->findChild<explorer::CalendarView *>();
    QTRY_VERIFY(std::all_of(calendar->counts().begin(), calendar->counts().end(),
                            [](std::uint32_t count) { return count == 0; }));
    QCOMPARE(rooms->findChild<QListWidget *>(QStringLiteral("sharedList"))->count(), 0);
    QTRY_COMPARE(marker->count(), 0);
}

void ExplorerWindowTest::anEnteredRoomShowsWhatTheAnswerCounts()
{
    // The given person (the first line) and the one who shares that birthday: the list and the
    // calendar say it is shared, as the answer does.
    ask(questionFor({"-q", "given", "-m", "365", "-n", "1..30"}));
    QTRY_VERIFY(m_window->rooms());
    explorer::RoomPanel *rooms = m_window->rooms();
    auto *text = rooms->findChild<QPlainTextEdit *>(QStringLiteral("birthdaysEdit"));
    auto *shared = rooms->findChild<QListWidget *>(QStringLiteral("sharedList"));
    auto *calendar = rooms->findChild<explorer::CalendarView *>();
    auto *label = rooms->findChild<QLabel *>(QStringLiteral("roomLabel"));
    QSignalSpy entered(rooms, &explorer::RoomPanel::roomEntered);
    text->setPlainText(QStringLiteral("March 3\n2024-03-03\nJune 1\n"));
    QTRY_VERIFY(!entered.isEmpty());
    QCOMPARE(label->text(),
             QStringLiteral("Your room, 2 people: someone has the given person's birthday."));
    QVERIFY(!shared
                 ->findItems(QStringLiteral("1 person shares the given person's birthday"),
                             Qt::MatchExactly)
                 .isEmpty());
    QVERIFY2(calendar->accessibleDescription().contains(QStringLiteral("March 3")),
             qPrintable(calendar->accessibleDescription()));
    // Within a day: March 3 and March 4 count as shared, on the list and the calendar.
    ask(questionFor({"-w", "1", "-m", "365", "-n", "1..30"}));
    entered.clear();
    text->setPlainText(QStringLiteral("March 3\nMarch 4\nJune 1\n"));
    QTRY_VERIFY(!entered.isEmpty());
    QCOMPARE(
        label->text(),
        QStringLiteral("Your room, 3 people: two of them have birthdays at most 1 day apart."));
    QVERIFY(!shared->findItems(QStringLiteral("March 3 and March 4: 1 day apart"), Qt::MatchExactly)
                 .isEmpty());
    QVERIFY(shared->findItems(QStringLiteral("No day is shared"), Qt::MatchExactly).isEmpty());
    QVERIFY(calendar->accessibleDescription().contains(QStringLiteral("March 4")));
    QVERIFY(!calendar->accessibleDescription().contains(QStringLiteral("June 1")));
    // Where the locale writes the day first, 3/5 is 3 May, and the panel says so.
    rooms->setLocale(QLocale(QLocale::German, QLocale::Germany));
    entered.clear();
    text->setPlainText(QStringLiteral("3/5\n4/5\n"));
    QTRY_VERIFY(!entered.isEmpty());
    QVERIFY2(calendar->accessibleDescription().contains(QStringLiteral("May 3")),
             qPrintable(calendar->accessibleDescription()));
    QVERIFY(rooms->findChild<QLabel *>(QStringLiteral("yourLabel"))
                ->text()
                .contains(QStringLiteral("3/5 is read as 3 May, day first")));
}

void ExplorerWindowTest::stopAndCloseEndALongRunAtOnce()
{
    ask(explorer::Question {});
    QTRY_VERIFY(m_window->rooms());
    explorer::RoomPanel *rooms = m_window->rooms();
    // A hundred million rooms of a million people would run for days.
    rooms->findChild<QLineEdit *>(QStringLiteral("sizeEdit"))->setText(QStringLiteral("1000000"));
    rooms->findChild<QSpinBox *>(QStringLiteral("roomsBox"))->setValue(100000000);
    QSignalSpy ended(rooms, &explorer::RoomPanel::runEnded);
    rooms->runRooms();
    // While the rooms run, the window handles what is posted to it.
    bool handled = false;
    QTimer::singleShot(0, this, [&] { handled = true; });
    QTRY_VERIFY(handled);
    QVERIFY(rooms->isRunning());
    // The run would take days: it ends because the stop is seen (each thread looks at it every
    // 2^16 people, which the simulation's tests count), and the wait is only a ceiling.
    rooms->findChild<QPushButton *>(QStringLiteral("stopButton"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 120000);
    QVERIFY(rooms->lastRun()->stopped);
    QVERIFY(rooms->lastRun()->rooms < 100000000);
    const QString stopped = rooms->findChild<QLabel *>(QStringLiteral("shareLabel"))->text();
    QVERIFY2(stopped.startsWith(QStringLiteral("The run was stopped. In ")), qPrintable(stopped));

    // Closing the window stops a run and joins its threads before the window is gone.
    rooms->runRooms();
    QVERIFY(rooms->isRunning());
    m_window->close();
    m_window.reset();
}

void ExplorerWindowTest::answersARangeOnEitherSideOfSampling()
{
    // 100,000 group sizes are a table of their own. One more, and the range is drawn from sampled
    // sizes, a part each for each year: more parts than the answers once kept, whose oldest were
    // gone by the time the answer was shown.
    explorer::Question question;
    question.lastPeople = "100000";
    ask(question);
    QCOMPARE(m_window->values().rows.size(), 100000U);
    question.lastPeople = "100001";
    ask(question);
    // Each size once: the sampled sizes below a thousand or so fall on the same whole numbers.
    QVERIFY(m_window->values().rows.size() <= explorer::kSampledSizes);
    QVERIFY(m_window->values().rows.size() > explorer::kSampledSizes / 2);
    QCOMPARE(*m_window->values().rows.back()[0], std::string("100001"));
    QCOMPARE(m_window->values().header, (std::vector<std::string> {"people", "365", "quarter"}));

    // On a logarithmic axis the curve's points are spread evenly in log n, from a table of every
    // row and from sampled sizes alike: no step wider than the next whole number or a few
    // thousandths of the range, so that the small groups are not drawn from a few points.
    auto *logAxis = m_window->findChild<QCheckBox *>(QStringLiteral("logAxisBox"));
    for (const char *last : {"100000", "1000000"}) {
        question.lastPeople = last;
        ask(question);
        QVERIFY(logAxis->isChecked());
        const QList<QPointF> points = lines().front()->points();
        QVERIFY(points.size() > 200);
        const double range = std::log(points.back().x() / points.front().x());
        for (qsizetype i = 1; i < points.size(); ++i) {
            const double step = std::log(points[i].x() / points[i - 1].x());
            const double nextWhole = std::log((points[i - 1].x() + 1) / points[i - 1].x());
            QVERIFY2(step <= std::max(nextWhole, range / 200) + 1e-9,
                     qPrintable(QString::number(points[i].x())));
        }
        QCOMPARE(points.back().x(), QString::fromLatin1(last).toDouble());
    }
    // The sixty-four-bit hash: ten billion keys, drawn from sampled sizes, as the command line
    // opens it too.
    ask(questionFor({"-m", "2^64", "-n", "1..10^10"}));
    QCOMPARE(*m_window->values().rows.back()[0], std::string("10000000000"));
    QCOMPARE(*m_window->values().rows.back()[1], std::string("0.933497"));
    // Its tiny chances on a logarithmic axis of values, each read as "1 in N" too.
    m_window->findChild<QCheckBox *>(QStringLiteral("logValuesBox"))->setChecked(true);
    QVERIFY(qobject_cast<QLogValueAxis *>(m_window->chart()->axes(Qt::Vertical).front()));
    const QList<QPointF> tiny = lines().front()->points();
    QVERIFY(tiny.size() > 200);
    QVERIFY(std::all_of(tiny.begin(), tiny.end(), [](const QPointF &p) { return p.y() > 0; }));
    QVERIFY(tiny.front().y() < 1e-15);
    auto *cursor = m_window->findChild<QLabel *>(QStringLiteral("cursorLabel"));
    m_window->chartView()->setFocus();
    QTest::keyClick(m_window->chartView(), Qt::Key_Home);
    QTest::keyClick(m_window->chartView(), Qt::Key_Right);
    QVERIFY2(cursor->text().contains(QStringLiteral("(1 in 1.84e+19)")),
             qPrintable(cursor->text()));
}

void ExplorerWindowTest::opensOnASavedQuestionItCannotAnswer()
{
    // Saved by hand or by another version: the window opens on it with the defaults for the
    // fields it cannot take (K of 1, a days entry of none), keeps the rest (the range, the year
    // chosen), and says so until the question changes.
    m_window.reset();
    {
        QSettings settings;
        settings.clear();
        settings.setValue(QStringLiteral("question/question"), QStringLiteral("any"));
        settings.setValue(QStringLiteral("question/atLeast"), QStringLiteral("1"));
        settings.setValue(QStringLiteral("question/lastPeople"), QStringLiteral("100001"));
        settings.setValue(QStringLiteral("question/days"), QStringLiteral("0"));
        settings.setValue(QStringLiteral("question/target"), QStringLiteral("0.5"));
        settings.setValue(QStringLiteral("question/models"), QStringList {QStringLiteral("365")});
    }
    m_window = std::make_unique<explorer::ExplorerWindow>();
    QSignalSpy updated(m_window.get(), &explorer::ExplorerWindow::updated);
    m_window->openSavedQuestion();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    if (updated.isEmpty())
        QVERIFY(updated.wait(60000));
    auto *atLeast = m_window->findChild<QLineEdit *>(QStringLiteral("atLeastEdit"));
    QCOMPARE(atLeast->text(), QStringLiteral("2"));
    QVERIFY(!atLeast->property("invalid").toBool());
    QCOMPARE(m_window->findChild<QLineEdit *>(QStringLiteral("lastEdit"))->text(),
             QStringLiteral("100001"));
    QCOMPARE(m_window->findChild<QLineEdit *>(QStringLiteral("daysEdit"))->text(), QString());
    QCOMPARE(m_window->values().header, (std::vector<std::string> {"people", "365"}));
    const QString said = m_window->statusBar()->currentMessage();
    QVERIFY2(said.contains(QStringLiteral("back at their defaults: At least (K), Days.")),
             qPrintable(said));
    // Reset returns to the classic pair, and the word goes with the change.
    updated.clear();
    m_window->findChild<QPushButton *>(QStringLiteral("resetButton"))->click();
    if (updated.isEmpty())
        QVERIFY(updated.wait(60000));
    QTRY_VERIFY(!m_window->isBusy());
    QCOMPARE(*m_window->values().rows.back()[0], std::string("100"));
    QVERIFY(m_window->statusBar()->currentMessage().isEmpty());
    QSettings().clear();
}

void ExplorerWindowTest::followsADarkPalette()
{
    ask(questionFor({"-m", "365,quarter,gregorian,us-births", "-k", "3", "-n", "1..150"}));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    dark.setColor(QPalette::Mid, QColor(0x60, 0x60, 0x60));
    m_window->setPalette(dark);
    QChart *chart = m_window->chart();
    const QColor background = chart->backgroundBrush().color();
    QVERIFY(background.lightness() < 64);
    // Every text reads at 4.5:1 or better.
    QList<QColor> texts {chart->titleBrush().color(), chart->legend()->labelColor()};
    for (QAbstractAxis *axis : chart->axes())
        texts << axis->labelsColor() << axis->titleBrush().color();
    for (QAbstractSeries *series : chart->series()) {
        if (auto *scatter = qobject_cast<QScatterSeries *>(series);
            scatter && scatter->pointLabelsVisible())
            texts << scatter->pointLabelsColor();
    }
    for (const QColor &text : texts)
        QVERIFY2(contrast(text, background) >= 4.5, qPrintable(text.name()));
    // The lines stand out from the background and from each other.
    const QList<QLineSeries *> drawn = lines();
    QCOMPARE(drawn.size(), 4);
    for (int i = 0; i < drawn.size(); ++i) {
        const QColor colour = drawn[i]->pen().color();
        QVERIFY2(contrast(colour, background) >= 3, qPrintable(colour.name()));
        for (int j = 0; j < i; ++j)
            QVERIFY(colour != drawn[j]->pen().color());
    }
}

void ExplorerWindowTest::theClassFillsItsRoomFromTheirPhones()
{
    ask(explorer::Question {});
    QTRY_VERIFY(m_window->rooms());
    auto *yours = m_window->rooms()->findChild<explorer::YourRoomPanel *>();
    QVERIFY(yours);
    // Loopback only: the test's phones are on this machine.
    const QUrl url(yours->inviteTheClass(QStringLiteral("127.0.0.1")));
    QVERIFY2(url.isValid() && url.host() == QLatin1String("127.0.0.1"), qPrintable(url.toString()));
    explorer::ClassRoomDialog *room = yours->classRoom();
    QVERIFY(room && room->isVisible());
    const auto port = quint16(url.port());
    const std::string path = url.path().toStdString();
    // The window's loop goes on while a phone waits for its answer (each waits 20 s at most).
    const auto answered = [](std::future<std::string> &answer) {
        while (answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            QTest::qWait(5);
        return answer.get();
    };
    const auto send = [&](const std::string &date) {
        auto page = fromAPhone(port, "GET " + path + " HTTP/1.1\r\n\r\n");
        const std::string opened = answered(page);
        const std::size_t at = opened.find("name=\"phone\" value=\"") + 20;
        const std::string body =
            "phone=" + opened.substr(at, opened.find('"', at) - at) + "&" + date;
        auto sent = fromAPhone(port,
                               "POST " + path + " HTTP/1.1\r\nContent-Length: " +
                                   std::to_string(body.size()) + "\r\n\r\n" + body);
        return answered(sent);
    };
    // Until two share, the projector says the next birthday's exact chance; then the first that
    // shares, by its place and date.
    auto *match = room->findChild<QLabel *>(QStringLiteral("matchLabel"));
    QVERIFY(send("month=3&day=3").rfind("HTTP/1.1 200 ", 0) == 0);
    QTRY_VERIFY2(match->text().contains(QStringLiteral("probability 1/365 = 0.0027")),
                 qPrintable(match->text()));
    QVERIFY(send("month=3&day=3").rfind("HTTP/1.1 200 ", 0) == 0);
    QTRY_COMPARE(match->text(), QStringLiteral("Birthday 2 is the first to share a day: March 3."));
    // Each arrival is one more person of the room, on the calendar and in the room's summary.
    auto *label = m_window->rooms()->findChild<QLabel *>(QStringLiteral("roomLabel"));
    auto *calendar = m_window->rooms()->findChild<explorer::CalendarView *>();
    QTRY_COMPARE(label->text(),
                 QStringLiteral("Your room, 2 people: at least 2 of them share a birthday."));
    QVERIFY2(calendar->accessibleDescription().contains(QStringLiteral("March 3: 2 people")),
             qPrintable(calendar->accessibleDescription()));
    // Paused, the room takes no one; taken out, a birthday leaves it.
    auto *pause = room->findChild<QPushButton *>(QStringLiteral("pauseButton"));
    pause->click();
    QVERIFY(send("month=4&day=1").rfind("HTTP/1.1 503 ", 0) == 0);
    pause->click();
    auto *entries = room->findChild<QListWidget *>(QStringLiteral("entriesList"));
    QCOMPARE(entries->count(), 2);
    entries->setCurrentRow(0);
    room->findChild<QPushButton *>(QStringLiteral("removeButton"))->click();
    QTRY_COMPARE(label->text(),
                 QStringLiteral("Your room, 1 person: no 2 of them share a birthday."));
    // Closed, the page is gone at once.
    room->findChild<QPushButton *>(QStringLiteral("closeButton"))->click();
    QTRY_VERIFY(!yours->classRoom());
    auto refused = fromAPhone(port, "GET " + path + " HTTP/1.1\r\n\r\n");
    QCOMPARE(answered(refused), std::string());
    // Open again, and the window closed: the page is gone with it.
    const QUrl again(yours->inviteTheClass(QStringLiteral("127.0.0.1")));
    QVERIFY(again.isValid());
    m_window->close();
    m_window.reset();
    auto gone = fromAPhone(quint16(again.port()),
                           "GET " + again.path().toStdString() + " HTTP/1.1\r\n\r\n");
    QCOMPARE(answered(gone), std::string());
}

void ExplorerWindowTest::daysClickedOnTheCalendarFillYourRoomAndAreSaved()
{
    ask(explorer::Question {});
    QTRY_VERIFY(m_window->rooms());
    explorer::RoomPanel *rooms = m_window->rooms();
    m_window->findChild<QTabWidget *>(QStringLiteral("lowerTabs"))->setCurrentIndex(1);
    auto *calendar = rooms->findChild<explorer::CalendarView *>();
    QTRY_VERIFY(calendar->isVisible() && calendar->width() > 0);
    // The middle of March 3's cell, found as the calendar finds it.
    QPoint march3;
    for (int y = 0; y < calendar->height() && march3.isNull(); ++y) {
        for (int x = 0; x < calendar->width(); ++x) {
            if (calendar->dateAt(QPointF(x, y)) == simulation::Date {3, 3} &&
                calendar->dateAt(QPointF(x, y + 2)) == simulation::Date {3, 3} &&
                calendar->dateAt(QPointF(x + 2, y)) == simulation::Date {3, 3}) {
                march3 = QPoint(x + 1, y + 1);
                break;
            }
        }
    }
    QVERIFY(!march3.isNull());
    QTest::mouseClick(calendar, Qt::LeftButton, {}, march3);
    QTest::mouseClick(calendar, Qt::LeftButton, {}, march3);
    auto *text = rooms->findChild<QPlainTextEdit *>(QStringLiteral("birthdaysEdit"));
    QCOMPARE(text->toPlainText(), QStringLiteral("03-03\n03-03"));
    QTRY_COMPARE(rooms->findChild<QLabel *>(QStringLiteral("roomLabel"))->text(),
                 QStringLiteral("Your room, 2 people: at least 2 of them share a birthday."));
    // Saved, the list reads back as the same room.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("room.txt"));
    QVERIFY(rooms->findChild<explorer::YourRoomPanel *>()->saveList(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("03-03\n03-03\n"));
    QVERIFY(!rooms->findChild<explorer::YourRoomPanel *>()->saveList(
        QStringLiteral("/nonexistent/room.txt")));
}

void ExplorerWindowTest::everyFigureTakesTheLocalesForm_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("fr") << QLocale(QLocale::French, QLocale::France);
    QTest::newRow("es") << QLocale(QLocale::Spanish, QLocale::Spain);
}

// Every figure the window shows has the locale's decimal mark and digit grouping, as its table
// and spin boxes have: the chart's ticks, legend and cursor line, the explanation, and the rooms'
// results and exact value; the CSV keeps the table program's points.
void ExplorerWindowTest::everyFigureTakesTheLocalesForm()
{
    QFETCH(QLocale, locale);
    const QLocale usual;
    QLocale::setDefault(locale);
    const auto restore = qScopeGuard([&] { QLocale::setDefault(usual); });
    cleanup();
    init();
    ask(explorer::Question {});
    const QString mark = locale.decimalPoint();
    const QString decimal = QStringLiteral("0") + mark + QStringLiteral("507297");
    QStringList texts;

    auto *chart = dynamic_cast<explorer::BirthdayChart *>(m_window->chart());
    QVERIFY(chart);
    QStringList shown;
    for (const auto &[text, rect] : shownTexts(chart))
        shown << text;
    QVERIFY2(shown.contains(QStringLiteral("0") + mark + QStringLiteral("50")),
             qPrintable(shown.join(u'|')));
    QStringList entries;
    for (const auto &[name, rect] : chart->legendEntries())
        entries << name;
    QVERIFY2(entries.join(u'|').contains(QStringLiteral(" 0") + mark + QStringLiteral("5")),
             qPrintable(entries.join(u'|')));
    const QString cursor = chart->cursorText(22);
    QVERIFY2(cursor.contains(decimal), qPrintable(cursor));
    QVERIFY2(cursor.contains(mark == u',' ? QStringLiteral("; ") : QStringLiteral(", ")),
             qPrintable(cursor));
    auto *view = m_window->findChild<QTextBrowser *>(QStringLiteral("explanationView"));
    QTRY_VERIFY2(view->toPlainText().contains(decimal), qPrintable(view->toPlainText()));
    const QString explanation = view->toPlainText();
    texts << shown << entries << cursor << explanation;

    // Ten thousand rooms of 23: the counts grouped as the spin box groups them.
    QTRY_VERIFY(m_window->rooms());
    explorer::RoomPanel *rooms = m_window->rooms();
    rooms->findChild<QLineEdit *>(QStringLiteral("sizeEdit"))->setText(QStringLiteral("23"));
    QCOMPARE(rooms->findChild<QSpinBox *>(QStringLiteral("roomsBox"))->value(), 10000);
    QSignalSpy ended(rooms, &explorer::RoomPanel::runEnded);
    rooms->runRooms();
    QVERIFY(ended.wait(30000));
    const QString share = rooms->findChild<QLabel *>(QStringLiteral("shareLabel"))->text();
    QVERIFY2(share.contains(locale.toString(10000)), qPrintable(share));
    QVERIFY2(share.contains(locale.toString(rooms->lastRun()->mean(), 'f', 4)), qPrintable(share));
    QTRY_VERIFY(rooms->findChild<QLabel *>(QStringLiteral("exactLabel"))->text().endsWith(decimal));
    const QString button = rooms->findChild<QPushButton *>(QStringLiteral("runButton"))->text();
    QVERIFY2(button.contains(locale.toString(10000)), qPrintable(button));
    texts << share << rooms->findChild<QLabel *>(QStringLiteral("exactLabel"))->text();
    // With a decimal comma, no value is written with a point ("0.5", though "5.029" is grouped).
    static const QRegularExpression point(QStringLiteral("(?<![\\d.])0\\.\\d"));
    if (mark == u',') {
        for (const QString &text : std::as_const(texts))
            QVERIFY2(!point.match(text).hasMatch(), qPrintable(text));
    }

    // What is written out keeps its points, as the table program writes it.
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("table.csv"));
    QVERIFY(m_window->exports().saveTableAsCsv(csv));
    QFile csvFile(csv);
    QVERIFY(csvFile.open(QIODevice::ReadOnly));
    QCOMPARE(csvFile.readAll(), tableProgram({"-m", "365,quarter", "-n", "1..100", "-f", "csv"}));
}

int main(int argc, char *argv[])
{
    // The program's application object, with its catalogues, as the explorer runs with.
    TApplication application(argc, argv);
    ExplorerWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "explorerwindowtest.moc"
