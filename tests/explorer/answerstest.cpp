// The explorer's answers in parts: a target that a model's column of values proves is the group
// the calculator's own search finds, and where the column cannot prove it, none is made up.

#include "answers.h"

#include <QTest>

namespace {

// The value part and the target part of question's first model.
std::pair<calculator::Request, calculator::Request> partsOf(const explorer::Question &question)
{
    const auto requests = std::get<explorer::Requests>(explorer::requestsFor(question));
    const explorer::Plan plan = explorer::planFor(requests);
    return {plan.values.front(), plan.targets.front()};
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

} // namespace

Q_DECLARE_METATYPE(explorer::Question)

class AnswersTest : public QObject
{
    Q_OBJECT

private slots:
    void aTargetTheValuesProveIsTheSearchsGroup_data();
    void aTargetTheValuesProveIsTheSearchsGroup();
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

QTEST_GUILESS_MAIN(AnswersTest)
#include "answerstest.moc"
