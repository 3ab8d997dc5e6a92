// The question's form on its own: it gives back every field it is set to, tells a change made in
// it but not one set from outside, marks a fault at exactly the widget of its field and clears it
// again, and reads the target in the locale's decimals.

#include "questionform.h"
#include "fieldmark.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <functional>

using explorer::Field;
using explorer::Question;

class QuestionFormTest : public QObject
{
    Q_OBJECT

private slots:
    void givesBackEveryFieldItIsSet();
    void tellsOnlyTheUsersChanges();
    void marksAFaultAtExactlyItsField();
    void readsTheTargetInTheLocalesDecimals();
};

void QuestionFormTest::givesBackEveryFieldItIsSet()
{
    // Each question differs from the default in one field.
    const std::pair<const char *, std::function<void(Question &)>> changes[] = {
        {"question", [](Question &q) { q.question = "everyone"; }},
        {"at least", [](Question &q) { q.atLeast = "3"; }},
        {"within", [](Question &q) { q.within = "7"; }},
        {"first", [](Question &q) { q.firstPeople = "10^6"; }},
        {"last", [](Question &q) { q.lastPeople = "2000"; }},
        {"no years", [](Question &q) { q.namedModels.clear(); }},
        {"every year", [](Question &q) { q.namedModels = explorer::kNamedModels; }},
        {"days", [](Question &q) { q.days = "100,2^64"; }},
        {"order",
         [](Question &q) {
             q.order = {"quarter", "365"};
         }},
        {"weights", [](Question &q) { q.weightsPath = "/tmp/births.csv"; }},
        {"target", [](Question &q) { q.target = "1/3"; }},
        {"digits", [](Question &q) { q.digits = "12"; }},
        {"exact", [](Question &q) { q.exact = true; }},
        {"approximations", [](Question &q) { q.approximations = true; }},
    };
    explorer::QuestionForm form;
    QCOMPARE(form.question().atLeast, Question {}.atLeast);
    for (const auto &[name, change] : changes) {
        Question question;
        change(question);
        form.setQuestion(question);
        QVERIFY2(form.question() == question, name);
        form.setQuestion(Question {});
        QVERIFY2(form.question() == Question {}, name);
    }
}

void QuestionFormTest::tellsOnlyTheUsersChanges()
{
    explorer::QuestionForm form;
    QSignalSpy changed(&form, &explorer::QuestionForm::changed);
    Question question;
    question.atLeast = "4";
    question.namedModels = {"gregorian"};
    form.setQuestion(question);
    QCOMPARE(changed.size(), 0);
    // A keystroke, a box, and the form's own changes of the range and Reset: once each.
    QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("atLeastEdit")),
                     QStringLiteral("0"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(form.question().atLeast, std::string("40"));
    form.findChild<QCheckBox *>(QStringLiteral("model365"))->click();
    QCOMPARE(changed.size(), 2);
    form.setRange(QStringLiteral("5"), QStringLiteral("50"));
    QCOMPARE(changed.size(), 3);
    QCOMPARE(form.question().firstPeople + ".." + form.question().lastPeople, std::string("5..50"));
    form.reset();
    QCOMPARE(changed.size(), 4);
    QVERIFY(form.question() == Question {});
    // Dropping the weights file is a change too.
    form.findChild<QPushButton *>(QStringLiteral("noWeightsButton"))->click();
    QCOMPARE(changed.size(), 5);
}

void QuestionFormTest::marksAFaultAtExactlyItsField()
{
    const std::pair<Field, QStringList> fields[] = {
        {Field::Question, {"questionBox"}},  {Field::AtLeast, {"atLeastEdit"}},
        {Field::Within, {"withinEdit"}},     {Field::People, {"firstEdit", "lastEdit"}},
        {Field::Models, {"modelsGroup"}},    {Field::Days, {"daysEdit"}},
        {Field::Weights, {"weightsButton"}}, {Field::Target, {"targetEdit"}},
        {Field::Digits, {"digitsBox"}},      {Field::None, {}},
    };
    explorer::QuestionForm form;
    auto *atLeast = form.findChild<QLineEdit *>(QStringLiteral("atLeastEdit"));
    const QString usualTip = atLeast->toolTip();
    QVERIFY(!usualTip.isEmpty());
    const auto marked = [&form] {
        QStringList names;
        for (QWidget *widget : form.findChildren<QWidget *>()) {
            if (explorer::isMarked(widget))
                names << widget->objectName();
        }
        names.sort();
        return names;
    };
    for (const auto &[field, names] : fields) {
        const QString fault = QStringLiteral("wrong: %1").arg(int(field));
        form.showFaults({{field, fault}});
        QCOMPARE(marked(), names);
        for (const QString &name : names) {
            auto *widget = form.findChild<QWidget *>(name);
            QCOMPARE(widget->accessibleDescription(), fault);
            QCOMPARE(widget->toolTip(), fault);
        }
        // Its name, as the notice of fields set back to their defaults says it.
        if (field != Field::None)
            QVERIFY2(!form.nameOf(field).isEmpty() &&
                         !form.nameOf(field).contains(QLatin1Char('&')),
                     qPrintable(form.nameOf(field)));
    }
    // Two faults at once are both marked; none clears every mark and gives the tooltips back.
    form.showFaults({{Field::AtLeast, QStringLiteral("a")}, {Field::Days, QStringLiteral("b")}});
    QCOMPARE(marked(), (QStringList {"atLeastEdit", "daysEdit"}));
    form.showFaults({});
    QVERIFY(marked().isEmpty());
    QCOMPARE(atLeast->toolTip(), usualTip);
    QVERIFY(atLeast->accessibleDescription().isEmpty());
}

void QuestionFormTest::readsTheTargetInTheLocalesDecimals()
{
    explorer::QuestionForm form;
    auto *target = form.findChild<QLineEdit *>(QStringLiteral("targetEdit"));
    const struct
    {
        QLocale::Language language;
        const char *typed;
        const char *read;
    } cases[] = {
        {QLocale::German, "0,5", "0.5"},
        {QLocale::German, " 0.25 ", "0.25"},
        {QLocale::German, "1/3", "1/3"},
        {QLocale::English, "0,5", "0,5"}, // a comma is no decimal point here: the reader refuses it
        {QLocale::French, "0,75", "0.75"},
    };
    for (const auto &c : cases) {
        form.setLocale(QLocale(c.language));
        target->setText(QString::fromLatin1(c.typed));
        QCOMPARE(form.question().target, std::string(c.read));
    }
}

QTEST_MAIN(QuestionFormTest)
#include "questionformtest.moc"
