#include "spacetable.h"

#include "columns.h"
#include "rounding.h"

#include <cmath>

namespace calculator {

namespace {

const Integer &mostDays()
{
    static const Integer most = power(Integer(2), 256);
    return most;
}

// Comparisons a search makes: one at 2^256 days, one at a day, and a bisection between.
constexpr double kSearchSteps = 258;

std::unique_ptr<Column> columnIn(const Request &request, const Integer &days)
{
    Model model;
    model.days = days;
    return makeColumn(model, request.question, request.atLeast, request.within);
}

// Returns whether the value for people in days equally likely days is at most the target.
bool keepsWithin(const Request &request, const Integer &days, const Integer &people,
                 const Budget &budget)
{
    const std::unique_ptr<Column> column = columnIn(request, days);
    if (column->prepareBits(people) > budget.limits().bits)
        throw Refusal(Refusal::Code::TooMuchMemory, {}, people.toString(),
                      column->prepareBits(people), budget.limits().bits);
    column->prepare(people, budget);
    return !column->exceeds(people, *request.daysFor, budget);
}

Integer smallestSpace(const Request &request, const Integer &people, const Budget &budget)
{
    if (!keepsWithin(request, mostDays(), people, budget))
        throw Refusal(Refusal::Code::NoSpaceSuffices, {}, people.toString(), 256);
    if (keepsWithin(request, Integer(1), people, budget))
        return Integer(1);
    // The value falls as the days grow: low days leave it above the target, high ones do not.
    Integer low(1);
    Integer high = mostDays();
    while (high - low > Integer(1)) {
        Integer middle;
        fmpz_add(get(middle), get(low), get(high));
        fmpz_fdiv_q_2exp(get(middle), get(middle), 1);
        (keepsWithin(request, middle, people, budget) ? high : low) = middle;
        budget.poll();
    }
    return high;
}

// Returns log2(days) to digits decimals, every digit proved; a power of two is exact.
std::string bitsOf(const Integer &days, int digits, char separator, const Budget &budget)
{
    for (slong prec = precisionForDigits(digits) + 64; prec <= kMostPrecision; prec *= 2) {
        Ball bits;
        arb_set_fmpz(bits.get(), get(days));
        arb_log_base_ui(bits.get(), bits.get(), 2, prec);
        if (auto text = roundedDecimal(bits, digits, separator))
            return *text;
        budget.poll();
    }
    throw Refusal(Refusal::Code::Undecidable);
}

// Returns the smallest length L of at least one for which alphabet^L is at least days.
Integer lengthFor(const Integer &days, const Integer &alphabet)
{
    // From below: alphabet^L < 2^(L bits(alphabet)) <= 2^(bits(days) - 1) <= days for the L
    // it starts at, unless that is the least length, 1; then up, exactly.
    ulong length = std::max(1.0, std::floor(double(days.bits() - 1) / double(alphabet.bits())));
    while (power(alphabet, length) < days)
        ++length;
    return Integer(length);
}

} // namespace

void checkSpaceRequest(const Request &request)
{
    const Rational &target = *request.daysFor;
    if (fmpq_sgn(get(target)) <= 0 || compare(target, Rational(Integer(1))) >= 0)
        throw Refusal(Refusal::Code::DaysForOutOfRange);
    if (request.question == Question::Everyone || request.question == Question::First)
        throw Refusal(Refusal::Code::DaysForNeedsFallingValue);
    if (request.target || request.exact || request.approximations)
        throw Refusal(Refusal::Code::DaysForGivesDays);
    if (request.alphabet && *request.alphabet < Integer(2))
        throw Refusal(Refusal::Code::AlphabetOutOfRange);
    // What the question allows, as for a table in the most days.
    columnIn(request, mostDays());
}

Estimate spaceEstimate(const Request &request, const Budget &budget)
{
    const std::unique_ptr<Column> column = columnIn(request, mostDays());
    const double allowed = std::chrono::duration<double>(budget.limits().time).count();
    Estimate total;
    // The largest group is the dearest: its cost stands for every row's.
    const Integer &people = request.lastPeople;
    if (column->prepareBits(people) > budget.limits().bits)
        throw Refusal(Refusal::Code::TooMuchMemory, {}, people.toString(),
                      column->prepareBits(people), budget.limits().bits);
    const double exact = column->exactSeconds(people);
    const double balls = column->encloseSteps(people) * ballStepSeconds(256) * 2;
    const double comparison =
        column->prepareSeconds(people) + (column->canEnclose() ? std::min(exact, balls) : exact);
    const double rows = (request.lastPeople - request.firstPeople).toDouble() + 1;
    total.seconds = rows * kSearchSteps * comparison;
    total.bits = column->prepareBits(people);
    if (total.seconds > allowed)
        throw Refusal(Refusal::Code::TooSlow, {}, "a search", total.seconds, allowed);
    return total;
}

Table spaceTable(const Request &request, const Budget &budget, char separator)
{
    Table table;
    table.header = {"people", "days", "bits"};
    table.roles = {{Table::Kind::People, 0}, {Table::Kind::Exact, 0}, {Table::Kind::Exact, 0}};
    if (request.alphabet) {
        table.header.push_back("length");
        table.roles.push_back({Table::Kind::Exact, 0});
    }
    for (Integer people = request.firstPeople; people <= request.lastPeople;
         people = people + Integer(1)) {
        const Integer days = smallestSpace(request, people, budget);
        std::vector<std::optional<std::string>> row {
            people.toString(), days.toString(), bitsOf(days, request.digits, separator, budget)};
        std::vector<double> figures {people.toDouble(), days.toDouble(),
                                     std::log2(days.toDouble())};
        if (request.alphabet) {
            const Integer length = lengthFor(days, *request.alphabet);
            row.push_back(length.toString());
            figures.push_back(length.toDouble());
        }
        table.rows.push_back(std::move(row));
        table.figures.push_back(std::move(figures));
    }
    return table;
}

} // namespace calculator
