/*
 * Finds the exact value that goes with a room and words what rooms have shown. A caller asks
 * keptExactValue() first and evaluates exactRequest() with the same setting and group size only
 * when that returns nothing, as the user's own room does. The sentences come from RoomResults,
 * reached through runText() for a run of many rooms and roomText() for a single one. Nothing is
 * kept between calls: each answer depends on the arguments, and on the table and settings that the
 * RoomSetting holds at that moment.
 */
#include "roomsetting.h"
#include "counttext.h"
#include "localfigures.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>

#include <algorithm>
#include <climits>
#include <string>

namespace explorer {

// Looks the value up in two steps: the column by its role and model, then the row by arithmetic on
// the first row's group size, confirmed by that row's text. The pair holds the cell's text and the
// figure at the same row and column, so a caller can show one and plot the other.
std::optional<std::pair<std::string, double>> keptExactValue(const RoomSetting &setting,
                                                             std::uint64_t people)
{
    const calculator::Table *values = setting.values;
    // The column is searched in roles but used to index the rows, so a table whose roles don't
    // match its header one for one is not used.
    if (!values || values->rows.empty() || values->roles.size() != values->header.size())
        return std::nullopt;
    // Column 0 holds the group size and can't be an answer, so 0 also stands for "not found" and
    // the search starts at 1.
    std::size_t column = 0;
    for (std::size_t c = 1; c < values->roles.size(); ++c) {
        if (values->roles[c].kind == calculator::Table::Kind::Exact &&
            values->roles[c].model == setting.model) {
            column = c;
            break;
        }
    }
    if (column == 0)
        return std::nullopt;
    // The rows run by group size: the first one's size tells where people's row is, if there.
    const std::string size = std::to_string(people);
    const double first = values->figures.front().front();
    // Subtracting as doubles lets a size below the first row's come out negative and fail the test
    // below, where unsigned numbers would wrap round. In a table from 10, a room of 23 gives place
    // 13.
    const double place = double(people) - first;
    if (place >= 0 && place < double(values->rows.size())) {
        const std::size_t row = std::size_t(place);
        // The row's own text decides, as the place is right only where sizes go up by one. With
        // rows 10, 20 and 30, a room of 12 gives place 2, whose text is "30", so nothing is
        // returned. A cell without a value counts as not found too.
        if (values->rows[row].front() == size && values->rows[row][column])
            return std::pair(*values->rows[row][column], values->figures[row][column]);
    }
    return std::nullopt;
}

// Narrows a copy of the table's request to one model and one group size, leaving the settings as
// they are. The settings must be present and setting.model must be a valid place in their models,
// since neither is checked here.
calculator::Request exactRequest(const RoomSetting &setting, std::uint64_t people)
{
    calculator::Request request = setting.settings->request;
    // The chosen model is copied before the list is replaced. From here on its place in this
    // request is 0, not setting.model.
    request.models = {request.models[setting.model]};
    // The same first and last size leaves one row to compute, the one YourRoomPanel reads from the
    // answer.
    request.firstPeople = calculator::Integer(people);
    request.lastPeople = calculator::Integer(people);
    request.target.reset();
    request.approximations = false;
    request.exact = false;
    return request;
}

namespace {

// The sentences of the rooms' results, one for each question and answer, as a translator
// needs them whole.
class RoomResults
{
    // Gives the class a static tr() without making it a QObject. Translations are filed under this
    // name, so changing it here alone would lose them.
    Q_DECLARE_TR_FUNCTIONS(explorer::RoomResults)

public:
    static QString ofRun(const simulation::RoomQuestion &question,
                         const simulation::RunResult &result);
    static QString ofRoom(const simulation::RoomQuestion &question, const QString &what,
                          double measured);
};

QString RoomResults::ofRun(const simulation::RoomQuestion &question,
                           const simulation::RunResult &result)
{
    const QString rooms = localCount(result.rooms);
    // tr() takes its count as an int, so a larger number of days is capped: 3000000000 would read
    // as 2147483647.
    const int w = int(std::min<std::uint64_t>(question.within, INT_MAX));
    QString found;
    // Pairs yields a mean number for each room, which can exceed 1, so it gets neither a relative
    // frequency nor an interval.
    if (question.event == simulation::Event::Pairs) {
        const QString mean =
            localDecimal(simulation::countText(result.scaledMean(), result.shift, 4, '.'));
        found = question.within > 0
            //: %1 is a number of rooms, %2 the mean number of pairs found in one of them.
            ? tr("%1 rooms: on average %2 pairs had birthdays at most %n day(s) apart.", nullptr, w)
                  .arg(rooms, mean)
            //: %1 is a number of rooms, %2 the mean number of groups, %3 the people in a group.
            : tr("%1 rooms: on average %2 groups of %3 people shared a birthday.")
                  .arg(rooms, mean)
                  .arg(question.atLeast);
    } else {
        const QString had = localCount(std::uint64_t(result.total));
        const QString k = QString::number(question.atLeast);
        // The given person is one of the atLeast people, so the sentence counts the others:
        // atLeast 3 reads "at least 2 people".
        const QString given = QString::number(question.atLeast - 1);
        switch (question.event) {
        case simulation::Event::Any:
            found = question.within > 0
                //: %1 rooms were run, and %2 of them had a pair of birthdays that close.
                ? tr("In %2 of %1 rooms, two people had birthdays at most %n day(s) apart.",
                     nullptr, w)
                      .arg(rooms, had)
                //: %1 rooms were run, and %2 of them had at least %3 people sharing a birthday.
                : tr("In %2 of %1 rooms, at least %3 people shared a birthday.").arg(rooms, had, k);
            break;
        case simulation::Event::Given:
            // With atLeast 2 a single other person is enough, hence "someone" in place of "at
            // least 1 people".
            if (question.atLeast == 2)
                found = question.within > 0
                    ? tr("In %2 of %1 rooms, someone had a birthday at most %n day(s) from the "
                         "given person's.",
                         nullptr, w)
                          .arg(rooms, had)
                    : tr("In %2 of %1 rooms, someone had the given person's birthday.")
                          .arg(rooms, had);
            else
                found = question.within > 0
                    ? tr("In %2 of %1 rooms, at least %3 people had a birthday at most %n day(s) "
                         "from the given person's.",
                         nullptr, w)
                          .arg(rooms, had, given)
                    : tr("In %2 of %1 rooms, at least %3 people had the given person's birthday.")
                          .arg(rooms, had, given);
            break;
        case simulation::Event::Everyone:
            found =
                tr("In %2 of %1 rooms, everyone shared a birthday with someone.").arg(rooms, had);
            break;
        // Answered before the switch; naming it lets a compiler that checks switches still warn of
        // an event left out.
        case simulation::Event::Pairs:
            break;
        }
        const auto interval = simulation::intervalOf(result, question.event);
        found += QLatin1Char(' ') +
            //: %1 is the share of the rooms run that had the event; %2 to %3 is its interval.
            tr("Relative frequency %1 (95 % confidence interval %2 to %3).")
                .arg(localFixed(result.mean(), 4), localFixed(interval.low, 4),
                     localFixed(interval.high, 4));
    }
    // A stopped run keeps its figures, which are told for the result.rooms rooms it counts.
    if (result.stopped)
        return tr("The run was stopped.") + QLatin1Char(' ') + found;
    return found;
}

QString RoomResults::ofRoom(const simulation::RoomQuestion &question, const QString &what,
                            double measured)
{
    const int w = int(std::min<std::uint64_t>(question.within, INT_MAX));
    // For the yes-or-no events any measure above 0 means the room has it. Pairs ignores this and
    // prints the number itself, 0 included.
    const bool has = measured > 0;
    // Each starts with the room's name and size: "Room 3 of seed 7, 23 people".
    switch (question.event) {
    case simulation::Event::Any:
        if (question.within > 0)
            return (has ? tr("%1: two of them have birthdays at most %n day(s) apart.", nullptr, w)
                        : tr("%1: no two of them have birthdays at most %n day(s) apart.", nullptr,
                             w))
                .arg(what);
        // Both texts go in with one arg() call; in chained calls, a "%2" inside what would be
        // replaced as well.
        return (has ? tr("%1: at least %2 of them share a birthday.")
                    : tr("%1: no %2 of them share a birthday."))
            .arg(what, QString::number(question.atLeast));
    case simulation::Event::Given:
        if (question.atLeast == 2) {
            if (question.within > 0)
                return (has ? tr("%1: someone has a birthday at most %n day(s) from the given "
                                 "person's.",
                                 nullptr, w)
                            : tr("%1: no one has a birthday at most %n day(s) from the given "
                                 "person's.",
                                 nullptr, w))
                    .arg(what);
            return (has ? tr("%1: someone has the given person's birthday.")
                        : tr("%1: no one has the given person's birthday."))
                .arg(what);
        }
        if (question.within > 0)
            return (has ? tr("%1: at least %2 of them have a birthday at most %n day(s) from the "
                             "given person's.",
                             nullptr, w)
                        : tr("%1: fewer than %2 of them have a birthday at most %n day(s) from "
                             "the given person's.",
                             nullptr, w))
                .arg(what, QString::number(question.atLeast - 1));
        return (has ? tr("%1: at least %2 of them have the given person's birthday.")
                    : tr("%1: fewer than %2 of them have the given person's birthday."))
            .arg(what, QString::number(question.atLeast - 1));
    case simulation::Event::Everyone:
        return (has ? tr("%1: everyone shares a birthday with someone.")
                    : tr("%1: not everyone shares a birthday with someone."))
            .arg(what);
    // Leaves the switch for the two sentences after it, which tell a number rather than a yes or
    // no.
    case simulation::Event::Pairs:
        break;
    }
    if (question.within > 0)
        //: %2 is the number of pairs found in the room.
        return tr("%1: %2 pairs have birthdays at most %n day(s) apart.", nullptr, w)
            .arg(what, localCount(measured));
    //: %2 is the number of groups found in the room, %3 the people in a group.
    return tr("%1: %2 groups of %3 share a birthday.")
        .arg(what, localCount(measured), QString::number(question.atLeast));
}

} // namespace

QString runText(const simulation::RoomQuestion &question, const simulation::RunResult &result)
{
    return RoomResults::ofRun(question, result);
}

QString roomText(const simulation::RoomQuestion &question, const QString &what, double measured)
{
    return RoomResults::ofRoom(question, what, measured);
}

// A hidden label takes no space in its layout. The label should already have a parent, since
// showing one without would open it as a window of its own.
void showNote(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

} // namespace explorer
