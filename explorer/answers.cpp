/*
 * Splits a question into one request for each model (and each size, where sizes are sampled),
 * keeps the answers under byte keys, and puts them back together as tables. planFor fixes the
 * order of the parts, and joinValues relies on it to find a model's answer by position alone. Some
 * targets can be read off a column already computed: valuesMayProveTargets tells whether that is
 * worth trying, and targetFromValues does it with exact rational bounds. AnswerCache orders its
 * entries by a running count, which store and keepFor both advance.
 */
#include "answers.h"

#include <algorithm>
#include <cstdlib>

namespace explorer {

namespace {

// The cache's usual limit; store raises it to m_most where the newest plan is larger.
constexpr std::size_t kMostAnswers = 512;

// Returns the bounds of the number that cell, a decimal correctly rounded, stands for: half a
// unit of its last digit below and above it. Returns nullopt for any other text.
std::optional<std::pair<calculator::Rational, calculator::Rational>>
roundedBounds(const std::optional<std::string> &cell)
{
    if (!cell || cell->empty())
        return std::nullopt;
    // Only a point is taken as the decimal separator, so a cell written with a comma fails the
    // digit test below and proves nothing.
    const std::size_t point = cell->find('.');
    std::string digits =
        point == std::string::npos ? *cell : cell->substr(0, point) + cell->substr(point + 1);
    // Also turns away signs, exponents, a second point and a lone point.
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const std::size_t decimals = point == std::string::npos ? 0 : cell->size() - point - 1;
    calculator::Integer scaled;
    fmpz_set_str(scaled.get(), digits.c_str(), 10);
    // In units of half the last digit: 2 r -+ 1 over 2 * 10^decimals.
    calculator::Integer unit;
    // For "0.5073", decimals is 4 and scaled 5073; doubled they give 10146 over 20000, so the
    // bounds are 10145/20000 = 0.50725 and 10147/20000 = 0.50735.
    fmpz_ui_pow_ui(unit.get(), 10, decimals);
    fmpz_mul_2exp(unit.get(), unit.get(), 1);
    fmpz_mul_2exp(scaled.get(), scaled.get(), 1);
    calculator::Integer low;
    calculator::Integer high;
    fmpz_sub_ui(low.get(), scaled.get(), 1);
    fmpz_add_ui(high.get(), scaled.get(), 1);
    return std::pair {calculator::Rational(low, unit), calculator::Rational(high, unit)};
}

// Returns whether the chance of question can only grow with the group: a group that has the event
// keeps it when one more joins. Everyone sharing can lose it.
bool chanceGrows(calculator::Question question)
{
    return question == calculator::Question::Any || question == calculator::Question::Given;
}

} // namespace

// Each part is a copy of the whole request with its model list cut down to one, so every other
// setting carries over into the part's cache key.
Plan planFor(const Requests &requests)
{
    Plan plan;
    const calculator::Request &values = requests.values.request;
    plan.models = values.models.size();
    for (const calculator::Model &model : values.models) {
        calculator::Request part = values;
        part.models = {model};
        if (requests.sampledSizes.empty()) {
            plan.values.push_back(part);
        } else {
            // Each size becomes a range of one group. Two models with sizes 10, 100 and 1000 give
            // six parts: the first model's three, then the second's three.
            for (const calculator::Integer &size : requests.sampledSizes) {
                part.firstPeople = size;
                part.lastPeople = size;
                plan.values.push_back(part);
            }
        }
        if (requests.target) {
            calculator::Request target = requests.target->request;
            target.models = {model};
            plan.targets.push_back(std::move(target));
        }
    }
    return plan;
}

// Expects answers in the order of plan.values, the same number for each model. The answer for
// model m and part p is at m * parts + p; only the header and rows are filled in.
calculator::Table joinValues(const Plan &plan,
                             const std::vector<const calculator::Table *> &answers)
{
    calculator::Table table;
    // Without models the division below would be by zero.
    if (plan.models == 0 || answers.empty())
        return table;
    const std::size_t parts = answers.size() / plan.models; // a model's parts
    table.header.push_back("people");
    for (std::size_t m = 0; m < plan.models; ++m) {
        // A model's first part names the columns for all its parts; its leading group-size column
        // is skipped, as the table has one already.
        const auto &header = answers[m * parts]->header;
        table.header.insert(table.header.end(), header.begin() + 1, header.end());
    }
    const std::size_t width = table.header.size();
    for (std::size_t part = 0; part < parts; ++part) {
        // The first model's part sets the number of rows and the group sizes, so the other models'
        // answers to the same part need at least as many rows, in the same order.
        for (std::size_t row = 0; row < answers[part]->rows.size(); ++row) {
            std::vector<std::optional<std::string>> cells;
            cells.reserve(width);
            cells.push_back(answers[part]->rows[row].front());
            for (std::size_t m = 0; m < plan.models; ++m) {
                const auto &source = answers[m * parts + part]->rows[row];
                cells.insert(cells.end(), source.begin() + 1, source.end());
            }
            table.rows.push_back(std::move(cells));
        }
    }
    return table;
}

calculator::Table joinTargets(const std::vector<const calculator::Table *> &answers)
{
    calculator::Table table;
    for (const calculator::Table *answer : answers) {
        table.header = answer->header;
        table.rows.insert(table.rows.end(), answer->rows.begin(), answer->rows.end());
    }
    return table;
}

std::optional<calculator::Table> targetFromValues(const calculator::Request &target,
                                                  const calculator::Table &values)
{
    // Where the chance may fall as the group grows, a row above the target says nothing of the
    // rows after it.
    if (!chanceGrows(target.question) || !target.target || target.models.size() != 1 ||
        values.header.size() < 2)
        return std::nullopt;
    // With target 0.5, a row 22: 0.4757 is at most 0.47575, so it is below; the next, 23: 0.5073,
    // is at least 0.50725, so the answer is 23.
    bool belowBefore = false; // the row before is proved below the target
    for (const auto &row : values.rows) {
        const auto bounds = roundedBounds(row[1]);
        if (!bounds || !row[0])
            return std::nullopt;
        if (compare(bounds->second, *target.target) < 0) {
            belowBefore = true;
            continue;
        }
        // A first row already above the target proves nothing, since a smaller group might reach
        // it too. Nor does a row whose bounds straddle the target, as 0.5000 does for 0.5.
        if (!belowBefore || compare(bounds->first, *target.target) < 0)
            return std::nullopt;
        calculator::Table table;
        table.header = {"model", "people"};
        table.rows.push_back({target.models.front().name, *row[0]});
        return table;
    }
    return std::nullopt;
}

bool valuesMayProveTargets(const Plan &plan, const Requests &requests)
{
    const calculator::Request &values = requests.values.request;
    // Sampled sizes leave gaps in which the smallest group could lie, and exact values are not the
    // rounded decimals that the bounds are made for.
    return requests.sampledSizes.empty() && !plan.targets.empty() &&
        plan.targets.size() == plan.values.size() && !values.exact && chanceGrows(values.question);
}

// The pointer leads into the map and stays good until that entry is erased or stored anew. Looking
// an answer up does not make it newer.
const calculator::Table *AnswerCache::find(const calculator::Request &request) const
{
    const auto found = m_answers.find(keyOf(request));
    return found == m_answers.end() ? nullptr : &found->second.second;
}

void AnswerCache::keepFor(const Plan &plan)
{
    // Twice the parts leaves enough older entries to give way: with n parts, s of them stored, a
    // full cache holds at least 2n - s others, and only n - s parts are still to come.
    m_most = 2 * (plan.values.size() + plan.targets.size());
    for (const auto *parts : {&plan.values, &plan.targets}) {
        for (const calculator::Request &part : *parts) {
            if (const auto found = m_answers.find(keyOf(part)); found != m_answers.end())
                found->second.first = m_stored++;
        }
    }
}

void AnswerCache::store(const calculator::Request &request, calculator::Table table)
{
    // One entry goes for one that comes, so the cache stops growing at the limit but does not
    // shrink when a smaller plan lowers it.
    if (m_answers.size() >= std::max(kMostAnswers, m_most)) {
        const auto oldest =
            std::min_element(m_answers.begin(), m_answers.end(), [](const auto &a, const auto &b) {
                return a.second.first < b.second.first;
            });
        m_answers.erase(oldest);
    }
    m_answers[keyOf(request)] = {m_stored++, std::move(table)};
}

// A field added to Request that changes the answer must be written here too, or different requests
// would share one stored answer.
std::string keyOf(const calculator::Request &request)
{
    // Fixed-width fields and counted texts, so that two keys are equal only where every field is:
    // a year of many weights is looked up several times a change, and writing its weights in
    // decimal each time would cost more than the rest of the change.
    std::string key;
    const auto word = [&key](ulong value) {
        key.append(reinterpret_cast<const char *>(&value), sizeof value);
    };
    // A small number is a 0 and its value, so 365 is the words 0 and 365. A big one starts with
    // its signed limb count, which is not 0, so the two forms cannot be confused and the sign is
    // kept.
    const auto integer = [&](const fmpz_t value) {
        if (!COEFF_IS_MPZ(*value)) {
            word(0);
            word(ulong(*value));
            return;
        }
        const mpz_srcptr big = COEFF_TO_PTR(*value);
        word(ulong(slong(big->_mp_size)));
        key.append(reinterpret_cast<const char *>(big->_mp_d),
                   std::size_t(std::abs(big->_mp_size)) * sizeof(mp_limb_t));
    };
    // The length comes first, so that "ab" then "c" differs from "a" then "bc".
    const auto text = [&](const std::string &value) {
        word(value.size());
        key += value;
    };
    // Only an estimate, 24 bytes being a small weight's two words and the days' one; a longer key
    // just reallocates.
    key.reserve(64 + request.models.size() * 32 +
                (request.models.empty() ? 0 : request.models.front().groups.size() * 24));
    word(ulong(request.question));
    word(request.atLeast);
    word(request.within);
    integer(request.firstPeople.get());
    integer(request.lastPeople.get());
    word(request.target.has_value());
    if (request.target) {
        integer(fmpq_numref(request.target->get()));
        integer(fmpq_denref(request.target->get()));
    }
    word(ulong(request.digits));
    word(ulong(request.exact) << 1 | ulong(request.approximations));
    word(request.models.size());
    for (const calculator::Model &model : request.models) {
        text(model.name);
        integer(model.days.get());
        word(model.groups.size());
        for (const calculator::DayGroup &group : model.groups) {
            integer(group.weight.get());
            word(group.days);
        }
    }
    return key;
}

} // namespace explorer
