// Answering the explorer's newest question: a change supersedes what is still being answered, so
// that only its own answer is told; a part kept from before is not computed again; and a part's
// refusal reaches the refused signal, a value's apart from a target's.

#include "answering.h"
#include "gate.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(explorer::Answer)
Q_DECLARE_METATYPE(calculator::Refusal)

namespace {

// Returns the requests that the words ask for, as the explorer's form would have them.
explorer::Requests requestsOf(const char *question, const char *atLeast, const char *last,
                              std::vector<std::string> models)
{
    explorer::Question asked;
    asked.question = question;
    asked.atLeast = atLeast;
    asked.lastPeople = last;
    asked.namedModels.clear();
    for (const std::string &model : models) {
        if (std::find(explorer::kNamedModels.begin(), explorer::kNamedModels.end(), model) !=
            explorer::kNamedModels.end())
            asked.namedModels.push_back(model);
        else
            asked.days += (asked.days.empty() ? "" : ",") + model;
    }
    auto requests = explorer::requestsFor(asked);
    if (const auto *fault = std::get_if<explorer::Fault>(&requests))
        qFatal("%s", fault->message.c_str());
    return std::get<explorer::Requests>(requests);
}

} // namespace

class AnsweringTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aChangeSupersedesWhatIsStillAnswered();
    void aKeptPartIsNotComputedAgain();
    void aRefusalReachesItsSignal();
};

void AnsweringTest::initTestCase()
{
    qRegisterMetaType<explorer::Answer>();
    qRegisterMetaType<calculator::Refusal>();
}

void AnsweringTest::aChangeSupersedesWhatIsStillAnswered()
{
    explorer::Answering answering;
    Gate gate;
    calculator::Table held;
    held.header = {"people", "365"};
    held.roles = {{calculator::Table::Kind::People, 0}, {calculator::Table::Kind::Exact, 0}};
    answering.setEvaluator(gate.evaluator(held));
    std::vector<explorer::Answer> told;
    connect(&answering, &explorer::Answering::answered,
            [&](const explorer::Answer &answer) { told.push_back(answer); });
    answering.ask(requestsOf("pairs", "2", "50", {"365"}));
    QTRY_COMPARE(gate.entered(), 1);
    QVERIFY(answering.isBusy());
    // The second question stops the first, whose part is stopped at the gate and never told.
    answering.ask(requestsOf("pairs", "3", "50", {"365"}));
    QTRY_COMPARE(gate.entered(), 2);
    QTRY_COMPARE(gate.stopped(), 1);
    gate.open();
    QTRY_COMPARE(told.size(), 1U);
    QVERIFY(!answering.isBusy());
    QCOMPARE(told.front().requests.values.request.atLeast, 3UL);
    QCOMPARE(told.front().values.header, held.header);
    // Nothing of the first comes after.
    QTest::qWait(50);
    QCOMPARE(told.size(), 1U);
}

void AnsweringTest::aKeptPartIsNotComputedAgain()
{
    explorer::Answering answering;
    QSignalSpy told(&answering, &explorer::Answering::answered);
    // Small questions are answered before ask() returns.
    const explorer::Requests two = requestsOf("any", "2", "60", {"365", "quarter"});
    answering.ask(two);
    QCOMPARE(told.size(), 1);
    // A value part and a target part for each year.
    QCOMPARE(answering.partsComputed(), 4U);
    answering.ask(two);
    QCOMPARE(told.size(), 2);
    QCOMPARE(answering.partsComputed(), 0U);
    QCOMPARE(told.at(1).first().value<explorer::Answer>().values.rows,
             told.at(0).first().value<explorer::Answer>().values.rows);
    // One year more computes that year's parts alone; its target is proved from its values.
    answering.ask(requestsOf("any", "2", "60", {"365", "quarter", "gregorian"}));
    QCOMPARE(told.size(), 3);
    QCOMPARE(answering.partsComputed(), 2U);
    const auto answer = told.at(2).first().value<explorer::Answer>();
    QCOMPARE(answer.values.header,
             (std::vector<std::string> {"people", "365", "quarter", "gregorian"}));
    QCOMPARE(answer.targets.rows.size(), 3U);
    QCOMPARE(*answer.targets.rows[2][1], std::string("23"));
    // Each value also comes as a double for drawing, from the same proved value.
    QCOMPARE(answer.values.figures.size(), answer.values.rows.size());
    QCOMPARE(answer.values.figures[22][0], 23.0);
    QVERIFY(std::abs(answer.values.figures[22][1] - 0.507297) < 5e-7);
}

void AnsweringTest::aRefusalReachesItsSignal()
{
    explorer::Answering answering;
    QSignalSpy told(&answering, &explorer::Answering::answered);
    std::vector<std::pair<calculator::Refusal::Code, bool>> refused;
    connect(&answering, &explorer::Answering::refused,
            [&](const calculator::Refusal &refusal, bool target) {
                refused.emplace_back(refusal.code(), target);
            });
    // Everyone sharing in a year of many weights up to 5000 people is refused for its time,
    // values and target alike.
    answering.ask(requestsOf("everyone", "2", "5000", {"us-births"}));
    QTRY_COMPARE(refused.size(), 2U);
    std::sort(refused.begin(), refused.end());
    QCOMPARE(refused[0], std::pair(calculator::Refusal::Code::TooSlow, false));
    QCOMPARE(refused[1], std::pair(calculator::Refusal::Code::TooSlow, true));
    QVERIFY(told.isEmpty());
    // Three sharing in 2^200 days: the values come, the target's search is refused as too slow,
    // and the values are told without it.
    refused.clear();
    answering.ask(requestsOf("any", "3", "5", {"2^200"}));
    QTRY_VERIFY(!refused.empty());
    QCOMPARE(refused.front(), std::pair(calculator::Refusal::Code::TooSlow, true));
    QTRY_VERIFY(!answering.isBusy());
    QVERIFY(!told.isEmpty());
    const auto answer = told.last().first().value<explorer::Answer>();
    QCOMPARE(answer.values.rows.size(), 5U);
    QVERIFY(answer.targets.rows.empty());
}

QTEST_GUILESS_MAIN(AnsweringTest)
#include "answeringtest.moc"
