// The explorer's worker: it answers off the user-interface thread, lets only the newest request
// through, and stops the one it supersedes.

#include "evaluationworker.h"
#include "gate.h"
#include "requestfor.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <variant>
#include <vector>

Q_DECLARE_METATYPE(std::vector<calculator::Table>)
class EvaluationWorkerTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheNewestRequestIsAnswered();
    void theEventLoopKeepsRunningWhileAHeavyRequestRuns();
    void destroyingTheWorkerStopsWhatRuns();
};

void EvaluationWorkerTest::onlyTheNewestRequestIsAnswered()
{
    explorer::EvaluationWorker worker;
    QSignalSpy answered(&worker, &explorer::EvaluationWorker::answered);
    std::vector<calculator::Refusal::Code> refused;
    connect(&worker, &explorer::EvaluationWorker::refused,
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

    calculator::Request tooLarge = requestFor("us-births", calculator::Question::Everyone, 2, 5000);
    worker.evaluate(tooLarge);
    QTRY_COMPARE_WITH_TIMEOUT(refused.size(), 1U, 10000);
    QCOMPARE(refused.front(), calculator::Refusal::Code::TooSlow);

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
    QCOMPARE(refused.back(), calculator::Refusal::Code::TooSlow);
}

void EvaluationWorkerTest::theEventLoopKeepsRunningWhileAHeavyRequestRuns()
{
    explorer::EvaluationWorker worker;
    Gate gate;
    calculator::Table held;
    held.header = {"people", "365"};
    held.roles = {{calculator::Table::Kind::People, 0}, {calculator::Table::Kind::Exact, 0}};
    worker.setEvaluator(gate.evaluator(held));
    QSignalSpy answered(&worker, &explorer::EvaluationWorker::answered);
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

void EvaluationWorkerTest::destroyingTheWorkerStopsWhatRuns()
{
    // A part that would be held for ever ends when the worker goes: the destructor returns.
    Gate gate;
    {
        explorer::EvaluationWorker worker;
        worker.setEvaluator(gate.evaluator());
        worker.evaluate({requestFor("365", calculator::Question::Any, 23, 23),
                         requestFor("quarter", calculator::Question::Any, 23, 23)});
        QTRY_COMPARE(gate.entered(), 2);
    }
    QCOMPARE(gate.stopped(), 2);

    // And with the calculator itself: a request of half a minute, stopped once it runs. It ends
    // in the calculator's own stop, not in an answer or the clock, however long the
    // machine took to get there.
    std::atomic<int> started {0};
    std::atomic<int> stoppedParts {0};
    {
        explorer::EvaluationWorker worker;
        worker.setEvaluator([&](const calculator::Request &request,
                                const calculator::Limits &limits, std::stop_token stop,
                                char separator) {
            ++started;
            try {
                return calculator::evaluate(request, limits, std::move(stop), separator);
            } catch (const calculator::Refusal &refusal) {
                if (refusal.code() == calculator::Refusal::Code::Stopped)
                    ++stoppedParts;
                throw;
            }
        });
        calculator::Limits patient;
        patient.time = std::chrono::hours(1);
        worker.evaluate(requestFor("365,quarter", calculator::Question::Everyone, 1, 100000),
                        patient);
        QTRY_COMPARE(started.load(), 1);
    }
    QCOMPARE(stoppedParts.load(), 1);
}

QTEST_MAIN(EvaluationWorkerTest)
#include "evaluationworkertest.moc"
