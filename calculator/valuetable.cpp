#include "valuetable.h"

#include "algorithms.h"
#include "approximation.h"
#include "fractiontext.h"
#include "parallel.h"
#include "rounding.h"

#include <algorithm>
#include <cmath>

namespace calculator {

namespace {

// Rows of exact values, set against a pass in balls, cost several times that price: each row's
// fraction is reduced and rounded, and the column's product made exactly first (measured on a
// weighted year, K = 2 to 4, where the rows took 8 to 25 times their priced time).
constexpr double kExactRowsPremium = 8;

ColumnPlan planFor(const Column &column, const Request &request, const Budget &budget,
                   const std::string &model)
{
    const double limit = budget.limits().bits;
    // Rows computed exactly need the column prepared, and each exact value held; where one of
    // them would not fit, only a pass in balls answers.
    ColumnPlan rows;
    std::optional<Refusal> tooLarge;
    const double prepareBits = column.prepareBits(request.lastPeople);
    if (prepareBits > limit)
        tooLarge = Refusal(Refusal::Code::TooMuchMemory, model, request.lastPeople.toString(),
                           prepareBits, limit);
    const double ballSeconds = ballStepSeconds(precisionForDigits(request.digits));
    for (Integer n = request.firstPeople; n <= request.lastPeople && !tooLarge;
         n = n + Integer(1)) {
        const double cost = column.exactCost(n);
        if (!request.exact && column.canEnclose() && cost > budget.cheapBits) {
            rows.seconds += column.encloseSteps(n) * ballSeconds;
            continue;
        }
        // One value within the limit of one, and what computing it holds within that of all.
        if (cost > limit)
            tooLarge = Refusal(Refusal::Code::TooMuchMemory, model, n.toString(), cost, limit);
        else if (column.exactMemoryBits(n) > 4 * limit)
            tooLarge = Refusal(Refusal::Code::TooMuchMemory, model, n.toString(),
                               column.exactMemoryBits(n), 4 * limit);
        rows.bits += cost;
        rows.seconds += column.exactSeconds(n);
        // A fraction is written out in full, which for a large one takes longer than computing it.
        if (request.exact)
            rows.seconds += decimalTextSeconds(column.valueBits(n));
    }
    rows.seconds += column.prepareSeconds(request.lastPeople);
    rows.bits += prepareBits;
    const slong passPrecision =
        column.passPrecision(request.digits) + slong(request.lastPeople.bits());
    const std::optional<double> steps =
        request.exact ? std::nullopt : column.passSteps(request.lastPeople, passPrecision);
    // The approximations' errors take the exact values, which need the column prepared.
    if (steps && !(tooLarge && request.approximations)) {
        ColumnPlan pass {true, passPrecision};
        pass.seconds = *steps * ballStepSeconds(pass.passPrecision);
        if (tooLarge || pass.seconds < rows.seconds * kExactRowsPremium)
            return pass;
    }
    if (tooLarge)
        throw *tooLarge;
    return rows;
}

// A cell's text, and the value it was written from as a double.
struct Cell
{
    std::string text;
    double figure = 0;
};

double figureOf(const Ball &value)
{
    return arf_get_d(arb_midref(value.get()), ARF_RND_NEAR);
}

// Returns x rounded to digits, with its figure.
Cell roundedCell(const Rational &x, int digits, char separator)
{
    return {roundedDecimal(x, digits, separator), x.toDouble()};
}

// Returns what every number in x rounds to, with its figure; nullopt where they do not all round
// alike.
std::optional<Cell> roundedCell(const Ball &x, int digits, char separator)
{
    if (auto text = roundedDecimal(x, digits, separator))
        return Cell {std::move(*text), figureOf(x)};
    return std::nullopt;
}

// Returns a real number, given as balls that hold it at any precision, rounded to digits;
// nullopt where no ball up to kMostPrecision bits decides the rounding.
std::optional<Cell> roundedFromBalls(const std::function<Ball(slong)> &value, int digits,
                                     char separator, const Budget &budget)
{
    for (slong prec = precisionForDigits(digits); prec <= kMostPrecision; prec *= 2) {
        if (auto cell = roundedCell(value(prec), digits, separator))
            return cell;
        budget.poll();
    }
    return std::nullopt;
}

// Returns the column's value for n people as the request wants it: the exact fraction, or the
// value rounded to its digits, from balls where the exact value is dear.
Cell valueAt(const Column &column, const Integer &n, const Request &request, char separator,
             const Budget &budget)
{
    const double cost = column.exactCost(n);
    const auto exactly = [&] {
        if (cost > budget.limits().bits || column.exactMemoryBits(n) > 4 * budget.limits().bits)
            throw Refusal(Refusal::Code::TooMuchMemory, {}, n.toString(), cost,
                          budget.limits().bits);
        return column.exact(n);
    };
    if (request.exact) {
        const Rational value = exactly();
        return {fractionText(value, budget), value.toDouble()};
    }
    if (cost <= budget.cheapBits || !column.canEnclose())
        return roundedCell(exactly(), request.digits, separator);
    const auto enclosed = [&](slong prec) { return column.enclose(n, prec); };
    if (auto cell = roundedFromBalls(enclosed, request.digits, separator, budget))
        return *cell;
    return roundedCell(exactly(), request.digits, separator);
}

// Returns a formula's value rounded to digits, from balls; a formula has no exact value to fall
// back on.
Cell roundedValue(const std::function<Ball(slong)> &value, int digits, char separator,
                  const Budget &budget)
{
    if (auto cell = roundedFromBalls(value, digits, separator, budget))
        return *cell;
    throw Refusal(Refusal::Code::Undecidable);
}

// Returns the value for n people that a pass's ball left undecided: the exact value where the
// column may be prepared for it, else the pass for n alone at more and more bits.
Cell undecidedAt(Column &column, const Integer &n, const ColumnPlan &plan, const Request &request,
                 char separator, const Budget &budget)
{
    if (column.prepareBits(request.lastPeople) <= budget.limits().bits &&
        column.exactCost(n) <= budget.limits().bits) {
        column.prepare(request.lastPeople, budget);
        return valueAt(column, n, request, separator, budget);
    }
    std::optional<Cell> cell;
    for (slong prec = 2 * plan.passPrecision; !cell && prec <= kMostPrecision; prec *= 2) {
        column.pass(
            n, n, prec,
            [&](const Integer &, const Ball &value) {
                cell = roundedCell(value, request.digits, separator);
                return false;
            },
            budget);
    }
    if (!cell)
        throw Refusal(Refusal::Code::Undecidable, {}, n.toString());
    return *cell;
}

// Returns the cells of one column for every row: the column's value, then with approximations
// each formula's value and its error.
std::vector<std::vector<std::optional<Cell>>> columnCells(Column &column, const Model &model,
                                                          const ColumnPlan &plan,
                                                          const Request &request, char separator,
                                                          const Budget &budget)
{
    std::vector<std::vector<std::optional<Cell>>> cells;
    if (!plan.byPass || request.approximations)
        column.prepare(request.lastPeople, budget);
    if (plan.byPass) {
        column.pass(
            request.firstPeople, request.lastPeople, plan.passPrecision,
            [&](const Integer &n, const Ball &value) {
                if (auto cell = roundedCell(value, request.digits, separator))
                    cells.push_back({std::move(*cell)});
                else
                    cells.push_back({undecidedAt(column, n, plan, request, separator, budget)});
                return true;
            },
            budget);
    } else {
        for (Integer n = request.firstPeople; n <= request.lastPeople; n = n + Integer(1)) {
            cells.push_back({valueAt(column, n, request, separator, budget)});
            budget.poll();
        }
    }
    if (!request.approximations)
        return cells;
    const Rational days = effectiveDays(model);
    const ulong k = request.atLeast;
    std::size_t row = 0;
    for (Integer n = request.firstPeople; n <= request.lastPeople; n = n + Integer(1), ++row) {
        // The exact value once, where it is cheap; else a ball at each precision tried.
        std::optional<Rational> exact;
        if (column.exactCost(n) <= budget.cheapBits || !column.canEnclose())
            exact = column.exact(n);
        for (const Approximation a : approximationsFor(k)) {
            if (!approximate(a, days, k, n, 64)) {
                cells[row].push_back(std::nullopt);
                cells[row].push_back(std::nullopt);
                continue;
            }
            const auto value = [&](slong prec) { return *approximate(a, days, k, n, prec); };
            const auto error = [&](slong prec) {
                Ball difference = value(prec);
                const Ball value = exact ? Ball::of(*exact, prec) : column.enclose(n, prec);
                arb_sub(difference.get(), difference.get(), value.get(), prec);
                return difference;
            };
            cells[row].push_back(roundedValue(value, request.digits, separator, budget));
            cells[row].push_back(roundedValue(error, request.digits, separator, budget));
        }
    }
    return cells;
}

} // namespace

TablePlan planTable(const Request &request, const std::vector<std::unique_ptr<Column>> &columns,
                    const Budget &budget)
{
    const double rows = (request.lastPeople - request.firstPeople).toDouble() + 1;
    TablePlan plan {budget, {}, {}};
    // Many rows share the budget: beyond a few exact values, balls are quicker.
    plan.budget.cheapBits = std::min(budget.cheapBits, double(1 << 30) / rows);
    const double bitLimit = budget.limits().bits;
    const double allowed = std::chrono::duration<double>(budget.limits().time).count();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const std::string &name = request.models[c].name;
        const ColumnPlan column = planFor(*columns[c], request, plan.budget, name);
        plan.columns.push_back(column);
        plan.estimate.seconds += column.seconds;
        plan.estimate.bits += column.bits;
        if (request.approximations) // two formulas, each a value and an error
            plan.estimate.seconds +=
                rows * 4 * kLogGammaSteps * ballStepSeconds(precisionForDigits(request.digits));
    }
    // The table's text is held about three times over: its cells, the report, and its writing;
    // its first megabyte is within what any process has at hand.
    if (!request.exact)
        plan.estimate.bits += std::max(
            0.0, 3 * 8 * rows * double(columns.size()) * (request.digits + 24) - 8.0 * (1 << 20));
    if (plan.estimate.bits > bitLimit * 4)
        throw Refusal(Refusal::Code::TooMuchMemory, {}, {}, plan.estimate.bits, bitLimit * 4);
    if (plan.estimate.seconds > allowed)
        throw Refusal(Refusal::Code::TooSlow, {}, {}, plan.estimate.seconds, allowed);
    return plan;
}

Table valueTable(const Request &request, const std::vector<std::unique_ptr<Column>> &columns,
                 const Budget &budget, char separator)
{
    const TablePlan plan = planTable(request, columns, budget);
    Table table;
    table.header.push_back("people");
    table.roles.push_back({Table::Kind::People, 0});
    for (Integer n = request.firstPeople; n <= request.lastPeople; n = n + Integer(1)) {
        table.rows.push_back({n.toString()});
        table.figures.push_back({n.toDouble()});
    }
    // The columns are independent, and their memory is planned as a sum: each is computed on a
    // thread of its own where the table takes long enough to pay for one.
    using Cells = std::vector<std::vector<std::optional<Cell>>>;
    const bool apart = columns.size() > 1 && plan.estimate.seconds >= 0.02;
    std::vector<std::future<Cells>> parts;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        parts.push_back(later(apart, [&, c] {
            return columnCells(*columns[c], request.models[c], plan.columns[c], request, separator,
                               plan.budget);
        }));
    }
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const Model &model = request.models[c];
        table.header.push_back(model.name);
        table.roles.push_back({Table::Kind::Exact, c});
        if (request.approximations) {
            for (const Approximation a : approximationsFor(request.atLeast)) {
                const std::string name = model.name + " ~" + approximationName(a);
                table.header.push_back(name);
                table.header.push_back(name + " error");
                table.roles.push_back({Table::Kind::Approximation, c});
                table.roles.push_back({Table::Kind::Error, c});
            }
        }
        try {
            Cells cells = parts[c].get();
            for (std::size_t r = 0; r < cells.size(); ++r) {
                for (std::optional<Cell> &cell : cells[r]) {
                    table.figures[r].push_back(cell ? cell->figure : std::nan(""));
                    table.rows[r].push_back(cell ? std::optional(std::move(cell->text))
                                                 : std::nullopt);
                }
            }
        } catch (const Refusal &refusal) {
            throw about(refusal, model.name);
        }
    }
    return table;
}

} // namespace calculator
