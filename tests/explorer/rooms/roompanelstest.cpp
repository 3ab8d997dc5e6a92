// The rooms' panels on their own, around one room view: a room's exact value comes from the table
// shown where it has the room's size and is computed where it has not; a drawn room and the
// user's are shown on the view, each clearing only its own; a room fills to its first match.

#include "roomfillpanel.h"
#include "roomrunpanel.h"
#include "roomsetting.h"
#include "roomview.h"
#include "yourroompanel.h"

#include "calculator.h"
#include "requestfor.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

namespace {

// The setting of the classic pair's question for 1 to 100 people, its table of values as the
// window shows it, and the year of 365 days chosen.
struct Classic
{
    explorer::RoomSetting setting;
    calculator::Table values;

    Classic()
    {
        options::Settings settings;
        settings.request = requestFor("365,quarter", calculator::Question::Any, 1, 100);
        values = calculator::evaluate(settings.request);
        // The window's table tells each column's model, as its joined table does.
        values.roles = {{calculator::Table::Kind::People, 0},
                        {calculator::Table::Kind::Exact, 0},
                        {calculator::Table::Kind::Exact, 1}};
        setting.settings = settings;
        setting.values = &values;
        setting.question = {simulation::Event::Any, 2, 0};
        auto year = simulation::roomYearFor(settings.request.models[0], {});
        setting.year = std::get<simulation::RoomYear>(std::move(year));
        setting.readYear = [] {};
        setting.seed = [] { return std::optional<std::uint64_t>(7); };
    }
};

} // namespace

class RoomPanelsTest : public QObject
{
    Q_OBJECT

private slots:
    void takesAKeptExactValueFromTheTable();
    void aRoomDrawnShowsItsExactValue();
    void eachPanelClearsOnlyItsOwnRoom();
    void aRoomFillsToItsFirstMatch();
    void theWheelScrollsRatherThanChangeTheRooms();
};

void RoomPanelsTest::takesAKeptExactValueFromTheTable()
{
    Classic classic;
    // Each year's own column, at the row of the size.
    const auto at23 = explorer::keptExactValue(classic.setting, 23);
    QVERIFY(at23);
    QCOMPARE(at23->first, *classic.values.rows[22][1]);
    QCOMPARE(at23->second, classic.values.figures[22][1]);
    classic.setting.model = 1;
    QCOMPARE(explorer::keptExactValue(classic.setting, 23)->first, *classic.values.rows[22][2]);
    // Beyond the table, or with no table, it is computed.
    QVERIFY(!explorer::keptExactValue(classic.setting, 101));
    QVERIFY(!explorer::keptExactValue(classic.setting, 0));
    classic.setting.values = nullptr;
    QVERIFY(!explorer::keptExactValue(classic.setting, 23));
    // The request that computes it asks for that size and year alone.
    const calculator::Request request = explorer::exactRequest(classic.setting, 150);
    QCOMPARE(request.models.size(), 1U);
    QCOMPARE(request.models.front().name, std::string("quarter"));
    QVERIFY(request.firstPeople == calculator::Integer(150));
    QVERIFY(request.lastPeople == calculator::Integer(150));
}

void RoomPanelsTest::aRoomDrawnShowsItsExactValue()
{
    Classic classic;
    explorer::RoomView view;
    explorer::RoomRunPanel run;
    run.share(&classic.setting, &view);
    run.setYears({QStringLiteral("365"), QStringLiteral("quarter")});
    run.yearChanged();
    auto *exact = run.findChild<QLabel *>(QStringLiteral("exactLabel"));
    auto *size = run.findChild<QLineEdit *>(QStringLiteral("sizeEdit"));
    // A size the table has: its value at once, as the table writes it.
    size->setText(QStringLiteral("23"));
    run.drawRoom();
    QCOMPARE(exact->text(),
             QStringLiteral("Exact probability: %1")
                 .arg(QString::fromStdString(*classic.values.rows[22][1])));
    auto *shared = view.findChild<QListWidget *>(QStringLiteral("sharedList"));
    QVERIFY(shared->count() > 0);
    // A size beyond it: computed off the window's thread.
    size->setText(QStringLiteral("200"));
    run.drawRoom();
    QTRY_COMPARE_WITH_TIMEOUT(exact->text(), QStringLiteral("Exact probability: 1.000000"), 30000);
}

void RoomPanelsTest::eachPanelClearsOnlyItsOwnRoom()
{
    Classic classic;
    explorer::RoomView view;
    explorer::RoomRunPanel run;
    explorer::YourRoomPanel yours;
    run.share(&classic.setting, &view);
    yours.share(&classic.setting, &view);
    auto *shared = view.findChild<QListWidget *>(QStringLiteral("sharedList"));
    QSignalSpy entered(&yours, &explorer::YourRoomPanel::roomEntered);
    auto *birthdays = yours.findChild<QPlainTextEdit *>(QStringLiteral("birthdaysEdit"));
    birthdays->setPlainText(QStringLiteral("03-03\n03-03\n04-01"));
    yours.readEnteredRoom();
    QCOMPARE(shared->item(0)->text(), QStringLiteral("March 3: 2 person(s)"));
    // Its chance, from the table's row of three, as a figure rather than read back from text.
    QCOMPARE(entered.size(), 1);
    QCOMPARE(entered.last().at(0).value<std::optional<double>>(), std::optional<double>(3));
    QCOMPARE(entered.last().at(1).toDouble(), classic.values.figures[2][1]);
    // A room drawn since stays when the user's list is emptied.
    run.drawRoom();
    const QString drawn = shared->item(0)->text();
    birthdays->setPlainText(QString());
    yours.readEnteredRoom();
    QCOMPARE(shared->item(0)->text(), drawn);
    // The user's own room, emptied while shown, leaves none.
    birthdays->setPlainText(QStringLiteral("03-03\n03-03"));
    yours.readEnteredRoom();
    birthdays->setPlainText(QString());
    yours.readEnteredRoom();
    QCOMPARE(shared->count(), 0);
}

void RoomPanelsTest::aRoomFillsToItsFirstMatch()
{
    Classic classic;
    explorer::RoomView view;
    explorer::RoomFillPanel fill;
    fill.share(&classic.setting, &view);
    fill.yearChanged(true);
    QSignalSpy filled(&fill, &explorer::RoomFillPanel::roomFilled);
    // Two rooms, a person at a time: each ends at its first shared day, within 366 people.
    for (int person = 0; person < 800 && filled.size() < 2; ++person)
        fill.addPerson();
    QCOMPARE(filled.size(), 2);
    QCOMPARE(fill.filledRooms().size(), 2U);
    for (const std::size_t people : fill.filledRooms())
        QVERIFY(people >= 2 && people <= 366);
    fill.forget();
    QVERIFY(fill.filledRooms().empty());
}

void RoomPanelsTest::theWheelScrollsRatherThanChangeTheRooms()
{
    Classic classic;
    explorer::RoomView view;
    explorer::RoomRunPanel run;
    run.share(&classic.setting, &view);
    run.show();
    QVERIFY(QTest::qWaitForWindowExposed(&run));
    auto *rooms = run.findChild<QSpinBox *>(QStringLiteral("roomsBox"));
    const int before = rooms->value();
    const auto turn = [&] {
        const QPointF at(rooms->width() / 2.0, rooms->height() / 2.0);
        QWheelEvent wheel(at, rooms->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(rooms, &wheel);
    };
    // Not chosen, the box lets the wheel go by, and takes no focus from it.
    turn();
    QCOMPARE(rooms->value(), before);
    QVERIFY(!rooms->hasFocus());
    // Chosen, it takes the wheel.
    rooms->setFocus();
    QTRY_VERIFY(rooms->hasFocus());
    turn();
    QVERIFY(rooms->value() > before);
}

QTEST_MAIN(RoomPanelsTest)
#include "roompanelstest.moc"
