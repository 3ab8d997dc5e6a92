// The explanation beside the chart: for each question and kind of year it writes the question's
// own numbers (the product for 23 people, the pairs, the given person's power), the corners a
// class asks about (one person, more people than days), and every year's value.

#include "explanation.h"
#include "requestfor.h"

#include <QTest>
#include <QTextDocument>

using calculator::Question;

class ExplanationTest : public QObject
{
    Q_OBJECT

private slots:
    void writesTheQuestionsOwnNumbers_data();
    void writesTheQuestionsOwnNumbers();
};

void ExplanationTest::writesTheQuestionsOwnNumbers_data()
{
    QTest::addColumn<QString>("models");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("atLeast");
    QTest::addColumn<int>("within");
    QTest::addColumn<long>("people");
    QTest::addColumn<QStringList>("says");
    const int any = int(Question::Any);
    QTest::newRow("23 people") << "365,quarter" << any << 2 << 0 << 23L
                               << QStringList {"P = 1 − 365/365 × 364/365 × … × 343/365",
                                               "23×22/2 = 253 pairs",
                                               "make a match likely",
                                               "In quarter",
                                               "product over every day of (1 + px)",
                                               "365: 0.507297; quarter: 0.506323"};
    QTest::newRow("three, written out")
        << "365" << any << 2 << 0 << 3L
        << QStringList {"1 − 365/365 × 364/365 × 363/365", "3×2/2 = 3 pairs", "match is unlikely"};
    // Where few are not enough, or are far more than enough, it does not say they are.
    QTest::newRow("near certain") << "365" << any << 2 << 0 << 89L
                                  << QStringList {"89×88/2 = 3916 pairs", "all but certain"};
    QTest::newRow("a hash, too few")
        << "2^64" << any << 2 << 0 << 34717L << QStringList {"a match is unlikely"};
    QTest::newRow("one person") << "365" << any << 2 << 0 << 1L
                                << QStringList {"no one to share", "is 0"};
    QTest::newRow("more people than days")
        << "365" << any << 2 << 0 << 366L << QStringList {"more people (366) than days (365)"};
    QTest::newRow("a 64-bit hash") << "2^64" << any << 2 << 0 << 5000000000L
                                   << QStringList {"2^64/2^64 × (2^64 − 1)/2^64 × … × (2^64 − "
                                                   "4999999999)/2^64"};
    QTest::newRow("within a day") << "365" << any << 2 << 1 << 14L
                                  << QStringList {"(365 − 14×1 − 1)! / ((365 − 14×2)!",
                                                  "1 minus that"};
    QTest::newRow("three sharing") << "365,us-births" << any << 3 << 0 << 88L
                                   << QStringList {"at most 2 of them",
                                                   "(1 + x + x<sup>2</sup>/2!)<sup>365</sup>",
                                                   "In us-births",
                                                   "(1 + px + (px)<sup>2</sup>/2!)",
                                                   "sooner than with 366 equally likely days",
                                                   "1 minus that"};
    QTest::newRow("four sharing") << "365" << any << 4 << 0 << 187L
                                  << QStringList {"(1 + x + x<sup>2</sup>/2! + x<sup>3</sup>/3!)"};
    QTest::newRow("six sharing")
        << "365" << any << 6 << 0 << 500L
        << QStringList {"(1 + x + x<sup>2</sup>/2! + … + x<sup>5</sup>/5!)<sup>365</sup>"};
    QTest::newRow("given") << "365" << int(Question::Given) << 2 << 0 << 253L
                           << QStringList {"P = 1 − ((365 − 1)/365)<sup>253</sup>"};
    QTest::newRow("given, three") << "365,gregorian" << int(Question::Given) << 3 << 0 << 500L
                                  << QStringList {"binomial", "at least 2 of the 500",
                                                  "In gregorian"};
    QTest::newRow("everyone") << "365" << int(Question::Everyone) << 2 << 0 << 3000L
                              << QStringList {"inclusion and exclusion", "(e<sup>x</sup> − x)"};
    QTest::newRow("pairs") << "365" << int(Question::Pairs) << 2 << 0 << 28L
                           << QStringList {"C(28, 2)", "not a probability",
                                           "The expected number for 28 people"};
}

void ExplanationTest::writesTheQuestionsOwnNumbers()
{
    QFETCH(QString, models);
    QFETCH(int, question);
    QFETCH(int, atLeast);
    QFETCH(int, within);
    QFETCH(long, people);
    QFETCH(QStringList, says);
    calculator::Request request =
        requestFor(models.toLatin1().constData(), Question(question), 1, 100);
    request.atLeast = static_cast<unsigned long>(atLeast);
    request.within = static_cast<unsigned long>(within);
    std::vector<std::optional<std::string>> values(request.models.size());
    if (people == 23) {
        values[0] = "0.507297";
        values[1] = "0.506323";
    }
    const QString text = explorer::explanationOf(request, calculator::Integer(people), values);
    // It is rich text that reads as plain sentences; a formula is checked as it is marked up.
    QTextDocument document;
    document.setHtml(text);
    const QString plain = document.toPlainText();
    QVERIFY(!plain.contains(QLatin1Char('<')));
    for (const QString &words : says)
        QVERIFY2(text.contains(words) || plain.contains(words), qPrintable(text));
    // Every year's value is named, or said to lie outside the table.
    for (const calculator::Model &model : request.models)
        QVERIFY(plain.contains(QString::fromStdString(model.name) + QLatin1String(": ")));
    if (people != 23)
        QVERIFY(plain.contains(QLatin1String("outside the table's range")));
}

QTEST_MAIN(ExplanationTest)
#include "explanationtest.moc"
