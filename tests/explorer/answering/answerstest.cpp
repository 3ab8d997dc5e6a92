// The explorer's answers in parts: a target that a model's column of values proves is the group
// the calculator's own search finds, and where the column cannot prove it, none is made up; a kept
// answer is found again only for the request it answers.

#include "answers.h"

#include <QTest>

namespace {

// The value part and the target part of question's first model.
std::pair<calculator::Request, calculator::Request> partsOf(const explorer::Question &question)
{
    const auto requests = std::get<explorer::Requests>(explorer::requestsFor(question));
    const explorer::Plan plan = explorer::planFor(requests);
    return {plan.values.front().request, plan.targets.front().request};
}

explorer::Question questionOf(const char *kind, const char *k, const char *w, const char *first,
                              const char *last, const char *model, const char *target,
                              const char *digits)
{
    explorer::Question question;
    question.question = kind;
    question.atLeast = k;
    question.within = w;
    question.firstPeople = first;
    question.lastPeople = last;
    question.namedModels = {model};
    question.target = target;
    question.digits = digits;
    return question;
}

// A weighted year with a weight of two machine words, as a weights file may give.
calculator::Request weightedRequest()
{
    calculator::Request request;
    const calculator::Integer big = calculator::power(calculator::Integer(2), 70);
    request.models = {{"weights", calculator::Integer(3), {{calculator::Integer(1), 2}, {big, 1}}}};
    return request;
}

} // namespace

Q_DECLARE_METATYPE(explorer::Question)

class AnswersTest : public QObject
{
    Q_OBJECT

private slots:
    void aTargetTheValuesProveIsTheSearchsGroup_data();
    void aTargetTheValuesProveIsTheSearchsGroup();
    void aKeptAnswerIsFoundOnlyForItsOwnRequest();
    void theFirstMatchsMeanIsAskedOnceAModelAndStandsApart();
};

void AnswersTest::aTargetTheValuesProveIsTheSearchsGroup_data()
{
    QTest::addColumn<explorer::Question>("question");
    QTest::addColumn<bool>("proved"); // whether the values decide the target
    QTest::newRow("the classic pair")
        << questionOf("any", "2", "0", "1", "100", "365", "0.5", "6") << true;
    QTest::newRow("three sharing, US births")
        << questionOf("any", "3", "0", "1", "200", "us-births", "0.5", "6") << true;
    QTest::newRow("within a day") << questionOf("any", "2", "1", "1", "100", "365", "0.5", "6")
                                  << true;
    QTest::newRow("the given person")
        << questionOf("given", "2", "0", "1", "300", "quarter", "0.5", "6") << true;
    QTest::newRow("a target near 1")
        << questionOf("any", "2", "0", "1", "100", "gregorian", "0.99", "6") << true;
    // The range ends before the target, or starts after it.
    QTest::newRow("not reached") << questionOf("any", "2", "0", "1", "20", "365", "0.5", "6")
                                 << false;
    QTest::newRow("reached before the range")
        << questionOf("any", "2", "0", "30", "100", "365", "0.5", "6") << false;
    // One digit cannot tell 0.507 from 0.5: 0.5 may stand for a chance on either side.
    QTest::newRow("too few digits")
        << questionOf("any", "2", "0", "1", "100", "365", "0.5", "1") << false;
    // The chance that everyone shares may fall as the group grows.
    QTest::newRow("everyone") << questionOf("everyone", "2", "0", "1", "3000", "365", "0.5", "6")
                              << false;
}

void AnswersTest::aTargetTheValuesProveIsTheSearchsGroup()
{
    QFETCH(explorer::Question, question);
    QFETCH(bool, proved);
    const auto [values, target] = partsOf(question);
    const auto found = explorer::targetFromValues(target, calculator::evaluate(values));
    QCOMPARE(found.has_value(), proved);
    if (found) {
        const calculator::Table searched = calculator::evaluate(target);
        QCOMPARE(found->header, searched.header);
        QCOMPARE(found->rows, searched.rows);
    }
}

void AnswersTest::aKeptAnswerIsFoundOnlyForItsOwnRequest()
{
    // Each request differs from the first in one thing; every one is kept, and each is found
    // again, built afresh, with its own answer.
    using Change = void (*)(calculator::Request &);
    const std::vector<std::pair<const char *, Change>> changes = {
        {"as it is", [](calculator::Request &) {}},
        {"question", [](calculator::Request &r) { r.question = calculator::Question::Given; }},
        {"at least", [](calculator::Request &r) { r.atLeast = 3; }},
        {"within", [](calculator::Request &r) { r.within = 1; }},
        {"first", [](calculator::Request &r) { r.firstPeople = calculator::Integer(3); }},
        {"last", [](calculator::Request &r) { r.lastPeople = calculator::Integer(101); }},
        {"target 1/2",
         [](calculator::Request &r) {
             r.target = calculator::Rational(calculator::Integer(1), calculator::Integer(2));
         }},
        {"target 1/3",
         [](calculator::Request &r) {
             r.target = calculator::Rational(calculator::Integer(1), calculator::Integer(3));
         }},
        {"days for a risk",
         [](calculator::Request &r) {
             r.daysFor = calculator::Rational(calculator::Integer(1), calculator::Integer(2));
         }},
        {"alphabet", [](calculator::Request &r) { r.alphabet = calculator::Integer(64); }},
        {"rate",
         [](calculator::Request &r) { r.rate = calculator::Rational(calculator::Integer(5)); }},
        {"mean", [](calculator::Request &r) { r.mean = false; }},
        {"digits", [](calculator::Request &r) { r.digits = 7; }},
        {"exact", [](calculator::Request &r) { r.exact = true; }},
        {"approximations", [](calculator::Request &r) { r.approximations = true; }},
        {"name", [](calculator::Request &r) { r.models[0].name = "weights2"; }},
        {"days", [](calculator::Request &r) { r.models[0].days = calculator::Integer(4); }},
        {"small weight",
         [](calculator::Request &r) { r.models[0].groups[0].weight = calculator::Integer(2); }},
        {"big weight's low word",
         [](calculator::Request &r) {
             auto &weight = r.models[0].groups[1].weight;
             weight = weight + calculator::Integer(1);
         }},
        {"big weight's length",
         [](calculator::Request &r) {
             auto &weight = r.models[0].groups[1].weight;
             weight = weight * calculator::power(calculator::Integer(2), 64);
         }},
        {"a group's days", [](calculator::Request &r) { r.models[0].groups[0].days = 3; }},
        {"one group more",
         [](calculator::Request &r) {
             r.models[0].groups.push_back({calculator::Integer(5), 1});
         }},
        {"one model more", [](calculator::Request &r) { r.models.push_back(r.models[0]); }},
    };
    const auto requestFor = [&](std::size_t change) {
        calculator::Request request = weightedRequest();
        changes[change].second(request);
        return request;
    };
    explorer::AnswerCache cache;
    for (std::size_t change = 0; change < changes.size(); ++change)
        cache.store(explorer::partOf(requestFor(change)), {{changes[change].first}, {}, {}, {}});
    for (std::size_t change = 0; change < changes.size(); ++change) {
        const calculator::Table *found = cache.find(explorer::partOf(requestFor(change)));
        QVERIFY2(found, changes[change].first);
        QCOMPARE(found->header.front(), changes[change].first);
    }
}

QTEST_GUILESS_MAIN(AnswersTest)
void AnswersTest::theFirstMatchsMeanIsAskedOnceAModelAndStandsApart()
{
    // A range long enough to be sampled, of two years.
    explorer::Question question = questionOf("first", "2", "0", "1", "1000000", "365", "0.5", "6");
    question.namedModels = {"365", "quarter"};
    const auto requests = std::get<explorer::Requests>(explorer::requestsFor(question));
    QVERIFY(!requests.sampledSizes.empty());
    const explorer::Plan plan = explorer::planFor(requests);
    const std::size_t parts = plan.values.size() / plan.models;
    std::vector<calculator::Table> answers;
    for (std::size_t i = 0; i < plan.values.size(); ++i) {
        QCOMPARE(plan.values[i].request.mean, i % parts == 0);
        if (i % parts < 3)
            answers.push_back(calculator::evaluate(plan.values[i].request));
        else
            answers.push_back(answers.back()); // the rows beyond the third do not matter here
    }
    std::vector<const calculator::Table *> pointers;
    for (const calculator::Table &answer : answers)
        pointers.push_back(&answer);
    // The values without the means, and the means a row a model.
    const calculator::Table values = explorer::joinValues(plan, pointers);
    for (const auto &row : values.rows)
        QVERIFY(row.front() != "mean");
    const calculator::Table means = explorer::joinMeans(plan, pointers);
    QCOMPARE(means.rows.size(), 2U);
    QCOMPARE(*means.rows[0][0], std::string("365"));
    QCOMPARE(*means.rows[0][1], std::string("24.616586"));
    QCOMPARE(*means.rows[1][0], std::string("quarter"));
}

#include "answerstest.moc"
