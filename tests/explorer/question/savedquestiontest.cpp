// The question kept between runs: every field comes back as it was written, --exact too; a
// settings file that lacks a key or the whole question gives the defaults; and a saved field the
// form does not take is set back alone, each end of the range by itself.

#include "savedquestion.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class SavedQuestionTest : public QObject
{
    Q_OBJECT

private slots:
    void everyFieldComesBackAsItWasWritten();
    void aMissingQuestionOrKeyGivesTheDefault();
    void onlyTheFaultyEndOfTheRangeIsSetBack();
};

void SavedQuestionTest::everyFieldComesBackAsItWasWritten()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("explorer.conf"));
    explorer::Question asked;
    asked.question = "given";
    asked.atLeast = "3";
    asked.within = "1";
    asked.firstPeople = "10";
    asked.lastPeople = "10^6";
    asked.namedModels = {"gregorian", "us-births"};
    asked.days = "2^64,1000";
    asked.order = {"1000", "us-births", "2^64", "gregorian"};
    asked.weightsPath = "/tmp/births é.csv";
    asked.target = "1/3";
    asked.digits = "12";
    asked.exact = true;
    asked.approximations = true;
    {
        QSettings settings(path, QSettings::IniFormat);
        explorer::writeSavedQuestion(settings, asked);
    }
    QSettings settings(path, QSettings::IniFormat);
    QCOMPARE(explorer::readSavedQuestion(settings), asked);

    // Written again with a change, it holds the change; the switches go back to off, and no year
    // chosen stays none.
    explorer::Question changed = asked;
    changed.exact = false;
    changed.approximations = false;
    changed.namedModels.clear();
    explorer::writeSavedQuestion(settings, changed);
    settings.sync();
    QSettings again(path, QSettings::IniFormat);
    QCOMPARE(explorer::readSavedQuestion(again), changed);
}

void SavedQuestionTest::aMissingQuestionOrKeyGivesTheDefault()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QSettings settings(folder.filePath(QStringLiteral("explorer.conf")), QSettings::IniFormat);
    QCOMPARE(explorer::readSavedQuestion(settings), explorer::Question {});
    settings.setValue(QStringLiteral("question/question"), QStringLiteral("pairs"));
    explorer::Question expected;
    expected.question = "pairs";
    QCOMPARE(explorer::readSavedQuestion(settings), expected);
}

void SavedQuestionTest::onlyTheFaultyEndOfTheRangeIsSetBack()
{
    using explorer::Field;
    const explorer::Question usual;
    const struct
    {
        const char *first;
        const char *last;
        const char *firstAfter;
        const char *lastAfter;
        std::vector<Field> reset;
    } cases[] = {
        {"5", "oops", "5", usual.lastPeople.c_str(), {Field::LastPeople}},
        {"-1", "50", usual.firstPeople.c_str(), "50", {Field::People}},
        {"x",
         "y",
         usual.firstPeople.c_str(),
         usual.lastPeople.c_str(),
         {Field::People, Field::LastPeople}},
        // Backwards, neither end is wrong by itself: both are set back.
        {"90",
         "10",
         usual.firstPeople.c_str(),
         usual.lastPeople.c_str(),
         {Field::People, Field::LastPeople}},
    };
    for (const auto &c : cases) {
        explorer::Question saved;
        saved.firstPeople = c.first;
        saved.lastPeople = c.last;
        saved.atLeast = "1"; // wrong too, and set back on its own
        const auto [question, reset] = explorer::withDefaultsForFaults(saved);
        QCOMPARE(question.firstPeople, std::string(c.firstAfter));
        QCOMPARE(question.lastPeople, std::string(c.lastAfter));
        QCOMPARE(question.atLeast, usual.atLeast);
        std::vector<Field> expected {Field::AtLeast};
        expected.insert(expected.end(), c.reset.begin(), c.reset.end());
        QVERIFY2(reset == expected, c.last);
    }
}

QTEST_GUILESS_MAIN(SavedQuestionTest)
#include "savedquestiontest.moc"
