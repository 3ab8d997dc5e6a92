// The explorer's table model and its worker: the model shows the calculator's answer cell for
// cell, copies a selection as tab-separated text, and its cells are sized as the style sizes
// them; the worker answers off the user-interface thread, lets only the newest request through,
// and stops the one it supersedes.

#include "resultmodel.h"
#include "evaluationworker.h"
#include "figuredelegate.h"
#include "gate.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <variant>
#include <vector>

Q_DECLARE_METATYPE(std::vector<calculator::Table>)

namespace {

calculator::Request requestFor(const char *models, calculator::Question question, long first,
                               long last)
{
    calculator::Request request;
    request.question = question;
    request.firstPeople = calculator::Integer(first);
    request.lastPeople = calculator::Integer(last);
    std::string_view rest = models;
    while (!rest.empty()) {
        const std::size_t comma = std::min(rest.find(','), rest.size());
        request.models.push_back(
            std::get<calculator::Model>(calculator::parseModel(rest.substr(0, comma))));
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    return request;
}

} // namespace

class ResultModelTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheAnswerCellForCell();
    void copiesASelectionAsTabSeparatedText();
    void aTableOfTheSameShapeIsShownInPlace();
    void cellsAreSizedAsTheStyleSizesThem();
    void onlyTheNewestRequestIsAnswered();
    void theEventLoopKeepsRunningWhileAHeavyRequestRuns();
    void destroyingTheWorkerStopsWhatRuns();
};

void ResultModelTest::cellsAreSizedAsTheStyleSizesThem()
{
    // Figures, words, a dash for a missing value, a long fraction: each cell's size, from the
    // delegate's kept layouts, is the one the style's own item gives it.
    calculator::Table table;
    table.header = {"people", "365", "us-births"};
    table.rows = {{"1", "0.000000", std::nullopt},
                  {"23", "0.507297", "1/3"},
                  {"1000000000000000000", "1.000000", "123456789/987654321987654321"},
                  {"-", "0.1", "0.999999"}};
    ResultModel model;
    model.setTable(table);
    QTableView view;
    view.setModel(&model);
    FigureDelegate figures(&view);
    QStyledItemDelegate styled;
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.widget = &view;
    for (int pass = 0; pass < 2; ++pass) {
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                const QModelIndex index = model.index(row, column);
                QCOMPARE(figures.sizeHint(option, index), styled.sizeHint(option, index));
            }
        }
        // In another font too, once the delegate has kept the first one's layouts.
        QFont bigger = option.font;
        bigger.setPointSizeF(bigger.pointSizeF() * 1.7);
        option.font = bigger;
        option.fontMetrics = QFontMetrics(bigger);
    }
}

void ResultModelTest::showsTheAnswerCellForCell()
{
    ResultModel model;
    model.setTable(
        calculator::evaluate(requestFor("365,quarter", calculator::Question::Any, 2, 100)));
    QCOMPARE(model.rowCount(), 99);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("365"));
    QCOMPARE(model.data(model.index(21, 0)).toString(), QStringLiteral("23"));
    QCOMPARE(model.data(model.index(21, 1)).toString(), QStringLiteral("0.507297"));
    QCOMPARE(model.data(model.index(21, 2)).toString(), QStringLiteral("0.506865"));
    QCOMPARE(model.data(model.index(21, 1), Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignRight | Qt::AlignVCenter));

    // A formula with no value shows as the text writer shows it.
    calculator::Request approximate = requestFor("5", calculator::Question::Any, 30, 30);
    approximate.atLeast = 3;
    approximate.approximations = true;
    model.setTable(calculator::evaluate(approximate));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("5 ~DM"));
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("n/a"));
}

void ResultModelTest::copiesASelectionAsTabSeparatedText()
{
    ResultModel model;
    model.setTable(
        calculator::evaluate(requestFor("365,quarter", calculator::Question::Any, 22, 23)));
    const QModelIndexList selection {model.index(1, 2), model.index(0, 1), model.index(1, 0)};
    QCOMPARE(model.tabSeparated(selection),
             QStringLiteral("22\t0.475695\t0.475276\n23\t0.507297\t0.506865\n"));
    QCOMPARE(model.tabSeparated({}), QString());
}

void ResultModelTest::aTableOfTheSameShapeIsShownInPlace()
{
    // A change that keeps the rows and columns updates the cells and header, so that the view
    // keeps its scroll position and selection; any other resets the model.
    ResultModel model;
    model.setTable(
        calculator::evaluate(requestFor("365,quarter", calculator::Question::Any, 2, 100)));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy header(&model, &QAbstractItemModel::headerDataChanged);
    calculator::Request three = requestFor("365,gregorian", calculator::Question::Any, 2, 100);
    three.atLeast = 3;
    model.setTable(calculator::evaluate(three));
    QCOMPARE(reset.size(), 0);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(1).toModelIndex(), model.index(98, 2));
    QCOMPARE(header.size(), 1);
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("gregorian"));
    QCOMPARE(model.data(model.index(86, 1)).toString(), QStringLiteral("0.511065"));
    model.setTable(
        calculator::evaluate(requestFor("365,gregorian", calculator::Question::Any, 2, 50)));
    QCOMPARE(reset.size(), 1);
    QCOMPARE(model.rowCount(), 49);
}

void ResultModelTest::onlyTheNewestRequestIsAnswered()
{
    EvaluationWorker worker;
    QSignalSpy answered(&worker, &EvaluationWorker::answered);
    std::vector<calculator::Refusal::Code> refused;
    connect(&worker, &EvaluationWorker::refused,
            [&](const calculator::Refusal &refusal) { refused.push_back(refusal.code()); });
    // The strong problem over 20000 group sizes takes seconds: it is superseded at once.
    worker.evaluate(requestFor("365,quarter", calculator::Question::Everyone, 1, 20000));
    worker.evaluate(requestFor("365", calculator::Question::Any, 23, 23));
    QVERIFY(worker.isBusy());
    QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 1, 10000);
    QVERIFY(!worker.isBusy());
    const auto tables = answered.first().first().value<std::vector<calculator::Table>>();
    QCOMPARE(tables.size(), 1U);
    const calculator::Table &table = tables.front();
    QCOMPARE(table.rows.size(), 1U);
    QCOMPARE(*table.rows[0][1], std::string("0.507297"));
    // Nothing more arrives from the superseded request, not even its refusal as stopped.
    QTest::qWait(100);
    QCOMPARE(answered.size(), 1);
    QVERIFY(refused.empty());

    calculator::Request tooLarge = requestFor("us-births", calculator::Question::Everyone, 2, 3);
    worker.evaluate(tooLarge);
    QTRY_COMPARE_WITH_TIMEOUT(refused.size(), 1U, 10000);
    QCOMPARE(refused.front(), calculator::Refusal::Code::TooManyTerms);

    // In a batch, the answers come in the batch's order; a part refused speaks for the batch,
    // not the parts stopped because of it.
    worker.evaluate({requestFor("365", calculator::Question::Any, 23, 23),
                     requestFor("quarter", calculator::Question::Any, 23, 23)});
    QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 2, 10000);
    const auto pair = answered.last().first().value<std::vector<calculator::Table>>();
    QCOMPARE(pair.size(), 2U);
    QCOMPARE(pair[0].header.back(), std::string("365"));
    QCOMPARE(pair[1].header.back(), std::string("quarter"));
    worker.evaluate(
        {requestFor("365,quarter", calculator::Question::Everyone, 1, 20000), tooLarge});
    QTRY_COMPARE_WITH_TIMEOUT(refused.size(), 2U, 10000);
    QCOMPARE(refused.back(), calculator::Refusal::Code::TooManyTerms);
}

void ResultModelTest::theEventLoopKeepsRunningWhileAHeavyRequestRuns()
{
    EvaluationWorker worker;
    Gate gate;
    calculator::Table held;
    held.header = {"people", "365"};
    worker.setEvaluator(gate.evaluator(held));
    QSignalSpy answered(&worker, &EvaluationWorker::answered);
    worker.evaluate(requestFor("365", calculator::Question::Any, 23, 23));
    QTRY_COMPARE(gate.entered(), 1);
    // While the part is held on the worker's thread, events posted to this one are handled.
    bool handled = false;
    QTimer::singleShot(0, this, [&] { handled = true; });
    QTRY_VERIFY(handled);
    QVERIFY(worker.isBusy());
    QCOMPARE(answered.size(), 0);
    gate.open();
    QTRY_COMPARE(answered.size(), 1);
    QVERIFY(!worker.isBusy());
    QCOMPARE(answered.first().first().value<std::vector<calculator::Table>>().front().header,
             held.header);
}

void ResultModelTest::destroyingTheWorkerStopsWhatRuns()
{
    // A part that would be held for ever ends when the worker goes: the destructor returns.
    Gate gate;
    {
        EvaluationWorker worker;
        worker.setEvaluator(gate.evaluator());
        worker.evaluate({requestFor("365", calculator::Question::Any, 23, 23),
                         requestFor("quarter", calculator::Question::Any, 23, 23)});
        QTRY_COMPARE(gate.entered(), 2);
    }
    QCOMPARE(gate.stopped(), 2);

    // And with the calculator itself: a request of half a minute, stopped at once.
    QElapsedTimer clock;
    {
        EvaluationWorker worker;
        calculator::Limits patient;
        patient.time = std::chrono::hours(1);
        worker.evaluate(requestFor("365,quarter", calculator::Question::Everyone, 1, 100000),
                        patient);
        QTest::qWait(50);
        clock.start();
    }
    // Not a speed goal (bench/calculatorbenchmark.cpp measures that): only a stop that was
    // never seen comes near the ceiling.
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
}

QTEST_MAIN(ResultModelTest)
#include "resultmodeltest.moc"
