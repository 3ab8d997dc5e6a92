// The chart's contents without a view: each column is drawn as its kind in the table says,
// whatever its name, errors not at all; close target labels stand one above the other, within
// the plot; and the cursor reads the exact values of its row only.

#include "birthdaychart.h"
#include "chartparts.h"
#include "charttexts.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QSet>
#include <QTest>

#include <cmath>

using Kind = calculator::Table::Kind;

namespace {

// A table of 1 to 100 people with a column of each kind: a model named like an error and one
// named like an approximation, so that only the kinds can tell them apart.
calculator::Table tableOfKinds()
{
    calculator::Table table;
    table.header = {"people", "a error", "a ~taylor", "a ~taylor error", "b ~x"};
    table.roles = {{Kind::People, 0},
                   {Kind::Exact, 0},
                   {Kind::Approximation, 0},
                   {Kind::Error, 0},
                   {Kind::Exact, 1}};
    for (int n = 1; n <= 100; ++n) {
        const double p = 1 - std::exp(-n * (n - 1) / 730.0);
        table.rows.push_back(
            {std::to_string(n), std::to_string(p), std::to_string(p), "0", std::to_string(p / 2)});
        table.figures.push_back({double(n), p, p, 0, p / 2});
    }
    return table;
}

// A table of one column, 2^64 days' chance that two share, at sizes spread evenly on a
// logarithmic scale from 1 to last.
calculator::Table sampledTable(double last)
{
    calculator::Table table;
    table.header = {"people", "2^64"};
    table.roles = {{Kind::People, 0}, {Kind::Exact, 0}};
    for (int i = 0; i <= 200; ++i) {
        const double n = std::round(std::pow(last, i / 200.0));
        const double p = -std::expm1(-n * (n - 1) / 2 / std::pow(2.0, 64));
        table.rows.push_back({std::to_string(n), std::to_string(p)});
        table.figures.push_back({n, p});
    }
    return table;
}

// Lays out what a scene holds, as the event loop would.
void layOut()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

} // namespace

class BirthdayChartTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsEachColumnAsItsKind();
    void closeLabelsStandAboveEachOtherWithinThePlot();
    void theCursorReadsTheExactValues();
    void everyLineStandsApartFromTheMarks();
    void logarithmicTicksReadWholeAndApart_data();
    void logarithmicTicksReadWholeAndApart();
    void powersOfTenAreWrittenCompactly();
    void theLegendWrapsAndKeepsEveryNameWhole_data();
    void theLegendWrapsAndKeepsEveryNameWhole();
    void figuresTakeTheLocalesForm();
};

void BirthdayChartTest::drawsEachColumnAsItsKind()
{
    const calculator::Table table = tableOfKinds();
    explorer::BirthdayChart chart;
    chart.showAnswer(&table, {}, {QStringLiteral("title"), false, std::nullopt, {}, false, {}},
                     false);
    QMap<QString, Qt::PenStyle> drawn;
    for (QAbstractSeries *series : chart.series()) {
        if (auto *line = qobject_cast<QLineSeries *>(series))
            drawn[line->name()] = line->pen().style();
    }
    const QMap<QString, Qt::PenStyle> expected {
        {QStringLiteral("a error"), Qt::SolidLine},
        {QStringLiteral("a ~taylor"), Qt::DashLine},
        {QStringLiteral("b ~x"), Qt::SolidLine},
    };
    QCOMPARE(drawn, expected);
    QCOMPARE(chart.groupSizes().size(), table.rows.size());
    // Nothing to draw takes every line off.
    chart.showAnswer(nullptr, {}, {}, false);
    QVERIFY(chart.series().isEmpty());
    QVERIFY(chart.description().isEmpty());
}

void BirthdayChartTest::closeLabelsStandAboveEachOtherWithinThePlot()
{
    const calculator::Table table = tableOfKinds();
    // Two groups close together at the plot's right edge.
    calculator::Table targets;
    targets.header = {"model", "people"};
    targets.roles = {{Kind::Model, 0}, {Kind::People, 0}};
    targets.rows = {{"a error", "99"}, {"b ~x", "100"}};
    targets.figures = {{NAN, 99}, {NAN, 100}};
    QGraphicsScene scene;
    auto *chart = new explorer::BirthdayChart;
    scene.addItem(chart);
    chart->resize(640, 400);
    chart->showAnswer(&table, targets,
                      {QStringLiteral("title"), false, 0.5, QStringLiteral("0.5"), false, {}},
                      false);
    layOut();
    const auto labels = chart->targetLabels();
    QCOMPARE(labels.size(), 2U);
    QCOMPARE(labels[0].first, QStringLiteral("a error: 99"));
    QCOMPARE(labels[1].first, QStringLiteral("b ~x: 100"));
    const QRectF area = chart->plotArea();
    for (const auto &[text, rect] : labels)
        QVERIFY2(rect.left() >= area.left() - 1 && rect.right() <= area.right() + 1,
                 qPrintable(text));
    // The second stands a line above the first, clear of it.
    QVERIFY2(labels[1].second.bottom() <= labels[0].second.top(),
             qPrintable(QStringLiteral("%1 and %2")
                            .arg(labels[0].second.top())
                            .arg(labels[1].second.bottom())));
    QVERIFY(chart->description().contains(QLatin1String("b ~x: 100 people reach 0.5.")));
    // A room marked where a label would stand: the label keeps clear of the mark and its label.
    chart->setRoom(QPointF(99, 0.5));
    layOut();
    const QPointF room =
        chart->mapToPosition({99, 0.5}, const_cast<QAbstractSeries *>(chart->series().front()));
    const QRectF mark(room.x() - 6, room.y() - 18, 12, 24);
    for (const auto &[text, rect] : chart->targetLabels())
        QVERIFY2(!rect.intersects(mark), qPrintable(text));
}

void BirthdayChartTest::theCursorReadsTheExactValues()
{
    const calculator::Table table = tableOfKinds();
    QGraphicsScene scene;
    auto *chart = new explorer::BirthdayChart;
    scene.addItem(chart);
    chart->resize(640, 400);
    chart->showAnswer(&table, {}, {}, false);
    layOut();
    QCOMPARE(chart->cursorText(22),
             QStringLiteral("23 people: a error %1, b ~x %2")
                 .arg(QString::fromStdString(*table.rows[22][1]),
                      QString::fromStdString(*table.rows[22][4])));
    QVERIFY(chart->cursorText(std::nullopt).contains(QLatin1String("Left and Right")));
    // The row under a position is the one nearest it, at either end too.
    const QRectF area = chart->plotArea();
    const QAbstractSeries *first = chart->series().front();
    const double at23 = chart->mapToPosition({23, 0}, const_cast<QAbstractSeries *>(first)).x();
    QCOMPARE(chart->rowNearest(at23 + 1), std::optional<std::size_t>(22));
    QCOMPARE(chart->rowNearest(area.left() - 50), std::optional<std::size_t>(0));
    QCOMPARE(chart->rowNearest(area.right() + 50), std::optional<std::size_t>(99));
}

void BirthdayChartTest::everyLineStandsApartFromTheMarks()
{
    // On either background: no line in the text's colour, which the target's line and the room
    // take; the first lines differ in colour, and a line whose colour comes round again differs in
    // its dash from every line of that colour before it.
    for (const bool dark : {false, true}) {
        const QColor text = dark ? QColor(Qt::white) : QColor(Qt::black);
        QSet<QRgb> colours;
        for (std::size_t model = 0; model < 18; ++model) {
            const QColor colour = explorer::lineColour(model, dark);
            QVERIFY(colour != text);
            if (model < explorer::kLineColours)
                colours.insert(colour.rgb());
            for (std::size_t before = 0; before < model; ++before) {
                if (explorer::lineColour(before, dark) == colour)
                    QVERIFY(explorer::lineStyle(before) != explorer::lineStyle(model));
            }
        }
        QCOMPARE(colours.size(), qsizetype(explorer::kLineColours));
    }
}

void BirthdayChartTest::logarithmicTicksReadWholeAndApart_data()
{
    QTest::addColumn<double>("last");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<double>("scale");
    QTest::newRow("10^18 people, wide") << 1e18 << QSizeF(900, 500) << 1.0;
    QTest::newRow("10^18 people, small") << 1e18 << QSizeF(420, 300) << 1.0;
    QTest::newRow("10^18 people, large text") << 1e18 << QSizeF(640, 400) << 2.5;
    QTest::newRow("10^10 people") << 1e10 << QSizeF(640, 400) << 1.0;
    QTest::newRow("a thousand people") << 1e3 << QSizeF(640, 400) << 1.0;
    QTest::newRow("a short chart") << 1e18 << QSizeF(640, 190) << 1.0;
}

void BirthdayChartTest::logarithmicTicksReadWholeAndApart()
{
    // With both axes logarithmic, every text the chart shows is whole; the ticks' labels and odds
    // stand clear of each other; the odds of the chances read "1 in N".
    QFETCH(double, last);
    QFETCH(QSizeF, size);
    QFETCH(double, scale);
    const calculator::Table table = sampledTable(last);
    QGraphicsScene scene;
    auto *chart = new explorer::BirthdayChart;
    scene.addItem(chart);
    chart->resize(size);
    chart->setTextScale(QFont(), scale);
    chart->setLogValues(true);
    chart->showAnswer(&table, {}, {QStringLiteral("title"), false, std::nullopt, {}, false, {}},
                      true);
    layOut();
    for (const auto &[text, rect] : shownTexts(chart))
        QVERIFY2(!text.contains(QChar(0x2026)), qPrintable(text));
    const auto ticks = chart->logTicks();
    // A chart too short for more shows two chances' ticks and no odds, but whole.
    const bool room = size.height() >= 300;
    QVERIFY(ticks.size() >= (room ? 4U : 2U));
    int odds = 0;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        odds += ticks[i].first.startsWith(QLatin1String("1 in "));
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY2(!ticks[i].second.intersects(ticks[j].second),
                     qPrintable(ticks[i].first + QLatin1String(" and ") + ticks[j].first));
    }
    QVERIFY(odds >= (room ? 1 : 0));
}

void BirthdayChartTest::powersOfTenAreWrittenCompactly()
{
    QCOMPARE(explorer::powerOfTen(0), QStringLiteral("1"));
    QCOMPARE(explorer::powerOfTen(3), QStringLiteral("1000"));
    QCOMPARE(explorer::powerOfTen(18), QStringLiteral("10¹⁸"));
    QCOMPARE(explorer::powerOfTen(-6), QStringLiteral("10⁻⁶"));
}

void BirthdayChartTest::theLegendWrapsAndKeepsEveryNameWhole_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("usual") << 1.0 << QSizeF(460, 330);
    QTest::newRow("larger") << 1.5625 << QSizeF(460, 330);
    QTest::newRow("largest") << 3.0 << QSizeF(540, 480);
}

void BirthdayChartTest::theLegendWrapsAndKeepsEveryNameWhole()
{
    // Seven years and the target: every entry is named whole in rows below the plot, each within
    // the chart and clear of the others.
    QFETCH(double, scale);
    QFETCH(QSizeF, size);
    calculator::Table table;
    table.header = {"people"};
    table.roles = {{Kind::People, 0}};
    const std::vector<std::string> names {"365",  "quarter", "gregorian", "us-births",
                                          "1000", "2000",    "3000"};
    for (std::size_t m = 0; m < names.size(); ++m) {
        table.header.push_back(names[m]);
        table.roles.push_back({Kind::Exact, m});
    }
    for (int n = 1; n <= 100; ++n) {
        std::vector<std::optional<std::string>> row {std::to_string(n)};
        std::vector<double> figures {double(n)};
        for (std::size_t m = 0; m < names.size(); ++m) {
            const double p = 1 - std::exp(-n * (n - 1) / (730.0 * double(m + 1)));
            row.push_back(std::to_string(p));
            figures.push_back(p);
        }
        table.rows.push_back(row);
        table.figures.push_back(figures);
    }
    calculator::Table targets;
    targets.header = {"model", "people"};
    targets.roles = {{Kind::Model, 0}, {Kind::People, 0}};
    for (std::size_t m = 0; m < names.size(); ++m) {
        targets.rows.push_back({names[m], "23"});
        targets.figures.push_back({NAN, 23});
    }
    QGraphicsScene scene;
    auto *chart = new explorer::BirthdayChart;
    scene.addItem(chart);
    chart->resize(size);
    chart->setTextScale(QFont(), scale);
    chart->showAnswer(&table, targets,
                      {QStringLiteral("title"), false, 0.5, QStringLiteral("0.5"), false, {}},
                      false);
    layOut();
    const auto entries = chart->legendEntries();
    QCOMPARE(entries.size(), names.size() + 1);
    const QRectF whole = chart->rect();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto &[name, rect] = entries[i];
        QVERIFY2(whole.contains(rect), qPrintable(name));
        QVERIFY2(rect.top() >= chart->plotArea().bottom(), qPrintable(name));
        QVERIFY2(rect.width() >= QFontMetricsF(explorer::screenFont(chart->legend()->font()))
                                     .horizontalAdvance(name),
                 qPrintable(name));
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY2(!rect.intersects(entries[j].second), qPrintable(name));
    }
    // The target's one label for the seven years stands within the plot.
    const auto labels = chart->targetLabels();
    QCOMPARE(labels.size(), 1U);
    QVERIFY2(chart->plotArea().adjusted(-1, -1, 1, 1).contains(labels.front().second),
             qPrintable(labels.front().first));
}

void BirthdayChartTest::figuresTakeTheLocalesForm()
{
    // In a German window the ticks, the cursor's line and the target's legend entry write a
    // decimal comma, and the cursor's figures stand apart by semicolons.
    const QLocale usual;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const calculator::Table table = tableOfKinds();
    QGraphicsScene scene;
    auto *chart = new explorer::BirthdayChart;
    scene.addItem(chart);
    chart->resize(640, 400);
    calculator::Table targets;
    targets.header = {"model", "people"};
    targets.roles = {{Kind::Model, 0}, {Kind::People, 0}};
    targets.rows = {{"a error", "23"}};
    targets.figures = {{NAN, 23}};
    chart->showAnswer(&table, targets,
                      {QStringLiteral("title"), false, 0.5, QStringLiteral("0.5"), false, {}},
                      false);
    layOut();
    QStringList texts;
    for (const auto &[text, rect] : shownTexts(chart))
        texts << text;
    QVERIFY2(texts.contains(QStringLiteral("0,50")), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(!texts.contains(QStringLiteral("0.50")));
    QStringList entries;
    for (const auto &[name, rect] : chart->legendEntries())
        entries << name;
    QVERIFY2(entries.contains(QStringLiteral("target 0,5")), qPrintable(entries.join('|')));
    const QString cursor = chart->cursorText(22);
    QVERIFY2(cursor.contains(QLatin1String("; ")) && !cursor.contains(QLatin1Char('.')),
             qPrintable(cursor));
    QLocale::setDefault(usual);
}

QTEST_MAIN(BirthdayChartTest)
#include "birthdaycharttest.moc"
