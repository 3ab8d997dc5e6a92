#include "calculator.h"
#include "parallel.h"

#include "columns.h"
#include "firstmatch.h"
#include "fractiontext.h"
#include "rounding.h"

#include "spacetable.h"
#include "valuetable.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <system_error>

namespace calculator {

// A name the refusal already carries wins over the given one, so passing it through here twice is
// harmless.
Refusal about(const Refusal &refusal, const std::string &model)
{
    return Refusal(refusal.code(), refusal.model().empty() ? model : refusal.model(),
                   refusal.people(), refusal.needed(), refusal.allowed());
}

namespace {

// Returns what the column's search for target is estimated to take, or throws the refusal that
// its estimate makes: its own, or TooSlow where it passes the time allowed.
Estimate searchEstimateOf(const Column &column, const Rational &target, const Budget &budget,
                          const std::string &model)
{
    try {
        const Estimate search = column.searchEstimate(target, budget);
        const double allowed = std::chrono::duration<double>(budget.limits().time).count();
        if (search.seconds > allowed)
            throw Refusal(Refusal::Code::TooSlow, model, "a search", search.seconds, allowed);
        return search;
    } catch (const Refusal &refusal) {
        throw about(refusal, model);
    }
}

Table targetTable(const Request &request, const std::vector<std::unique_ptr<Column>> &columns,
                  const Budget &budget)
{
    double longest = 0;
    for (std::size_t c = 0; c < columns.size(); ++c)
        longest = std::max(
            longest,
            searchEstimateOf(*columns[c], *request.target, budget, request.models[c].name).seconds);
    // The searches are independent, so each column's runs on a thread of its own, which gives
    // its numbers' memory back before it ends; searches of a few milliseconds are quicker done in
    // turn than on threads of their own.
    std::vector<std::future<std::string>> searches;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        searches.push_back(later(longest >= 0.02, [&, c] {
            return columns[c]->smallestGroupReaching(*request.target, budget).toString();
        }));
    }
    Table table;
    table.header = {"model", "people"};
    table.roles = {{Table::Kind::Model, 0}, {Table::Kind::People, 0}};
    for (std::size_t c = 0; c < columns.size(); ++c) {
        try {
            std::string people = searches[c].get();
            const double figure = std::strtod(people.c_str(), nullptr);
            table.rows.push_back({request.models[c].name, std::move(people)});
            table.figures.push_back({std::nan(""), figure});
        } catch (const Refusal &refusal) {
            throw about(refusal, request.models[c].name);
        }
    }
    return table;
}

// The event each model's mean is taken from, for a table of the question First.
std::vector<std::unique_ptr<Column>> eventColumns(const Request &request)
{
    std::vector<std::unique_ptr<Column>> events;
    for (const Model &model : request.models)
        events.push_back(makeColumn(model, Question::Any, request.atLeast, request.within));
    return events;
}

Estimate meansEstimate(const Request &request, const std::vector<std::unique_ptr<Column>> &events,
                       const Budget &budget)
{
    Estimate total;
    for (std::size_t c = 0; c < events.size(); ++c) {
        const Model &model = request.models[c];
        try {
            const Estimate mean = meanEstimate(model, request.atLeast, request.within, *events[c],
                                               request.exact, budget);
            total.seconds += mean.seconds;
            total.bits += mean.bits;
        } catch (const Refusal &refusal) {
            throw about(refusal, model.name);
        }
    }
    return total;
}

// Appends the row "mean": each model's expected number of people until the event; with a rate,
// then the row "mean seconds", the time they take to come.
void appendMeans(Table &table, const Request &request,
                 const std::vector<std::unique_ptr<Column>> &events, const Budget &budget,
                 char separator)
{
    using Row = std::vector<std::optional<std::string>>;
    Row row {"mean"};
    Row time {"mean seconds"};
    std::vector<double> figures {std::nan("")};
    std::vector<double> timeFigures {std::nan("")};
    if (request.rate) {
        // The rows' column of seconds is the group sizes' time, which a mean has not.
        for (Row *each : {&row, &time})
            each->push_back(std::nullopt);
        figures.push_back(std::nan(""));
        timeFigures.push_back(std::nan(""));
    }
    for (std::size_t c = 0; c < events.size(); ++c) {
        const Model &model = request.models[c];
        try {
            MeanCell mean =
                expectedPeople(model, request.atLeast, request.within, *events[c], request.exact,
                               request.digits, separator, budget, request.rate);
            row.push_back(std::move(mean.text));
            figures.push_back(mean.figure);
            time.push_back(std::move(mean.seconds));
            timeFigures.push_back(mean.secondsFigure);
        } catch (const Refusal &refusal) {
            throw about(refusal, model.name);
        }
    }
    table.rows.push_back(std::move(row));
    table.figures.push_back(std::move(figures));
    if (request.rate) {
        table.rows.push_back(std::move(time));
        table.figures.push_back(std::move(timeFigures));
    }
}

// Puts the column "seconds" after the group sizes': each size's time at the request's rate.
void insertSeconds(Table &table, const Request &request, const Budget &budget, char separator)
{
    const std::size_t people = table.header.at(0) == "people" ? 0 : 1;
    table.header.insert(table.header.begin() + long(people) + 1, "seconds");
    table.roles.insert(table.roles.begin() + long(people) + 1, {Table::Kind::Seconds, 0});
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // A target's group may lie beyond the largest table's, up to 2^2048 people.
        Integer n;
        fmpz_set_str(get(n), table.rows[r].at(people)->c_str(), 10);
        const Rational seconds = Rational(n) / *request.rate;
        table.rows[r].insert(table.rows[r].begin() + long(people) + 1,
                             request.exact ? fractionText(seconds, budget)
                                           : roundedDecimal(seconds, request.digits, separator));
        table.figures[r].insert(table.figures[r].begin() + long(people) + 1, seconds.toDouble());
    }
}

} // namespace

namespace {

// Throws the Refusal check() throws for what request asks beside its models' columns.
void checkFields(const Request &request, const Limits &limits)
{
    using Code = Refusal::Code;
    if (request.atLeast < 2 || request.atLeast > kMostAtLeast)
        throw Refusal(Code::AtLeastOutOfRange, {}, {}, double(request.atLeast),
                      double(kMostAtLeast));
    if (request.within > kMostWithin)
        throw Refusal(Code::WithinOutOfRange, {}, {}, double(request.within), double(kMostWithin));
    if (request.daysFor) {
        checkSpaceRequest(request);
    } else if (request.models.empty()) {
        throw Refusal(Code::NoModel);
    }
    if (request.target) {
        if (fmpq_sgn(get(*request.target)) <= 0 ||
            compare(*request.target, Rational(Integer(1))) >= 0)
            throw Refusal(Code::TargetOutOfRange);
        if (request.question == Question::Pairs)
            throw Refusal(Code::TargetNeedsProbability);
        if (request.exact || request.approximations)
            throw Refusal(Code::TargetGivesGroupSize);
    } else {
        const Integer most(kMostPeople);
        if (fmpz_sgn(get(request.firstPeople)) < 0 || request.lastPeople > most ||
            request.lastPeople < request.firstPeople)
            throw Refusal(Code::PeopleOutOfRange, {}, request.lastPeople.toString());
        const double rows = (request.lastPeople - request.firstPeople).toDouble() + 1;
        if (rows > double(limits.rows))
            throw Refusal(Code::TooManyRows, {}, {}, rows, double(limits.rows));
        if (!request.exact && (request.digits < 1 || request.digits > kMostDigits))
            throw Refusal(Code::DigitsOutOfRange, {}, {}, request.digits, kMostDigits);
    }
    if (request.approximations && (request.question != Question::Any || request.within > 0))
        throw Refusal(Code::ApproximationsNeedAny);
    if (request.approximations && request.exact)
        throw Refusal(Code::ApproximationsNotExact);
    if (request.rate && fmpq_sgn(get(*request.rate)) <= 0)
        throw Refusal(Code::RateOutOfRange);
}

// Checks request and returns its models' columns, each made once. A model that is not computed
// is refused before any column the limits refuse, as check() would, so that the fault said is
// the one the user must mend.
std::vector<std::unique_ptr<Column>> checkedColumns(const Request &request, const Limits &limits)
{
    checkFields(request, limits);
    std::vector<std::unique_ptr<Column>> columns;
    if (request.daysFor)
        return columns;
    std::optional<Refusal> capacity;
    for (const Model &model : request.models) {
        try {
            columns.push_back(makeColumn(model, request.question, request.atLeast, request.within));
        } catch (const Refusal &refusal) {
            if (!refusal.isCapacity())
                throw about(refusal, model.name);
            if (!capacity)
                capacity = about(refusal, model.name);
        }
    }
    if (capacity)
        throw *capacity;
    return columns;
}

} // namespace

void check(const Request &request, const Limits &limits)
{
    try {
        checkedColumns(request, limits);
    } catch (const Refusal &refusal) {
        if (!refusal.isCapacity())
            throw;
    }
}

Estimate estimate(const Request &request, const Limits &limits)
{
    const std::vector<std::unique_ptr<Column>> columns = checkedColumns(request, limits);
    const Budget budget(limits);
    if (request.daysFor)
        return spaceEstimate(request, budget);
    if (!request.target && request.question == Question::First && request.mean) {
        Estimate table = planTable(request, columns, budget).estimate;
        const Estimate means = meansEstimate(request, eventColumns(request), budget);
        return {table.seconds + means.seconds, table.bits + means.bits};
    }
    if (!request.target)
        return planTable(request, columns, budget).estimate;
    Estimate total;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const Estimate search =
            searchEstimateOf(*columns[c], *request.target, budget, request.models[c].name);
        total.seconds = std::max(total.seconds, search.seconds); // the searches run together
        total.bits += search.bits;
    }
    return total;
}

Table evaluate(const Request &request, const Limits &limits, std::stop_token stop, char separator)
{
    const std::vector<std::unique_ptr<Column>> columns = checkedColumns(request, limits);
    throwOnFlintAbort();
    const Budget budget(limits, std::move(stop));
    if (request.daysFor) {
        spaceEstimate(request, budget);
        Table table = spaceTable(request, budget, separator);
        if (request.rate)
            insertSeconds(table, request, budget, separator);
        return table;
    }
    std::vector<std::unique_ptr<Column>> events;
    if (request.question == Question::First && !request.target && request.mean) {
        events = eventColumns(request);
        meansEstimate(request, events, budget);
    }
    Table table = request.target ? targetTable(request, columns, budget)
                                 : valueTable(request, columns, budget, separator);
    if (request.rate)
        insertSeconds(table, request, budget, separator);
    if (!events.empty())
        appendMeans(table, request, events, budget, separator);
    return table;
}

} // namespace calculator
