// The explanation follows what the window shows: the row under the cursor, else the target's
// group, else 23 people where the table holds them; the group sizes of a sampled range are its
// samples, and a group between them has its value computed; with nothing shown, nothing is
// explained; and nothing is written while unseen.

#include "explainer.h"
#include "requestfor.h"

#include <QTest>
#include <QTextBrowser>

namespace {

// Returns the explanation's plain text, once written.
QString shown(const QTextBrowser &view)
{
    return view.toPlainText();
}

} // namespace

class ExplainerTest : public QObject
{
    Q_OBJECT

private slots:
    void explainsTheGroupShown();
};

void ExplainerTest::explainsTheGroupShown()
{
    const calculator::Request request = requestFor("365", calculator::Question::Any, 1, 100);
    const calculator::Table values = calculator::evaluate(request);
    QTextBrowser view;
    bool seen = false;
    explorer::Explainer explainer(&view, [&seen] { return seen; });
    explainer.setAnswer(&request, &values, nullptr, nullptr);
    // Unseen, nothing is written.
    QTest::qWait(200);
    QVERIFY(shown(view).isEmpty());
    // With no cursor, 23 people, with its value from the table.
    seen = true;
    explainer.refresh();
    QTRY_VERIFY(shown(view).contains(QLatin1String("23 people")));
    QVERIFY2(shown(view).contains(QString::fromStdString(*values.rows[22][1])),
             qPrintable(shown(view)));
    // The row under the cursor.
    explainer.explain(4);
    QTRY_VERIFY(shown(view).contains(QLatin1String("5 people")));
    // The target's group, where the cursor is nowhere.
    calculator::Table targets;
    targets.header = {"model", "people"};
    targets.rows = {{"365", "41"}};
    targets.figures = {{0, 41}};
    explainer.setAnswer(&request, &values, nullptr, &targets);
    explainer.explain(-1);
    QTRY_VERIFY(shown(view).contains(QLatin1String("41 people")));
    // A sampled range's rows stand for its samples.
    const std::vector<calculator::Integer> sampled {calculator::Integer(10),
                                                    calculator::Integer(1000)};
    calculator::Request wide = request;
    wide.lastPeople = calculator::Integer(10);
    calculator::Table two = values;
    two.rows.resize(2);
    two.figures.resize(2);
    explainer.setAnswer(&wide, &two, &sampled, nullptr);
    explainer.explain(1);
    QTRY_VERIFY(shown(view).contains(QLatin1String("1000 people")));
    // A group between the samples, as a target's mostly is, has its exact value computed.
    targets.rows = {{"365", "23"}};
    explainer.setAnswer(&wide, &two, &sampled, &targets);
    explainer.explain(-1);
    QTRY_VERIFY(shown(view).contains(QLatin1String("23 people")));
    QTRY_VERIFY_WITH_TIMEOUT(shown(view).contains(QLatin1String("365: 0.507297.")), 60000);
    QVERIFY(!shown(view).contains(QLatin1String("outside")));
    // Nothing shown: nothing explained.
    explainer.setAnswer(nullptr, nullptr, nullptr, nullptr);
    QTRY_VERIFY(shown(view).isEmpty());
}

QTEST_MAIN(ExplainerTest)
#include "explainertest.moc"
