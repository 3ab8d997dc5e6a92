/*
 * Splits a question into parts that can be answered and kept one by one, and joins their answers
 * into the tables shown. planFor lays the parts out model by model, and joinValues and joinMeans
 * find them again by position alone, so answers must come in plan order. AnswerCache keeps answers
 * under the part's identity, which lets a later question reuse them. targetFromValues can spare
 * the search for a target where the printed values already prove it.
 */
#include "answers.h"

#include <algorithm>
#include <cmath>

namespace explorer {

namespace {

// A plan whose doubled size is larger raises this limit; see AnswerCache::store.
constexpr std::size_t kMostAnswers = 512;

// Returns whether the chance of question can only grow with the group: a group that has the event
// keeps it when one more joins. Everyone sharing can lose it.
bool chanceGrows(calculator::Question question)
{
    return question == calculator::Question::Any || question == calculator::Question::Given;
}

// Returns the figure of a cell of table, NaN where it has none.
double figureAt(const calculator::Table &table, std::size_t row, std::size_t column)
{
    if (row < table.figures.size() && column < table.figures[row].size())
        return table.figures[row][column];
    return std::nan("");
}

// Returns whether the row of table holds the mean that ends a table of the first match.
bool isMeanRow(const calculator::Table &table, std::size_t row)
{
    return table.rows[row].front() == "mean";
}

} // namespace

Part partOf(calculator::Request request)
{
    // Taken before request is moved from: inside the braces below, the move would come first and
    // identityOf would see what it left behind.
    std::string identity = calculator::identityOf(request);
    return {std::move(request), std::move(identity)};
}

std::vector<calculator::Request> requestsOf(const std::vector<Part> &parts)
{
    // The order is kept, because Answering::keep pairs the tables with their parts by index.
    std::vector<calculator::Request> requests;
    requests.reserve(parts.size());
    for (const Part &part : parts)
        requests.push_back(part.request);
    return requests;
}

Plan planFor(const Requests &requests)
{
    Plan plan;
    const calculator::Request &values = requests.values.request;
    plan.models = values.models.size();
    for (const calculator::Model &model : values.models) {
        calculator::Request part = values;
        part.models = {model};
        if (requests.sampledSizes.empty()) {
            plan.values.push_back(partOf(part));
        } else {
            // Sizes run inside models: with 2 models and 3 sizes, parts 0 to 2 are the first
            // model's and 3 to 5 the second's.
            for (const calculator::Integer &size : requests.sampledSizes) {
                part.firstPeople = size;
                part.lastPeople = size;
                plan.values.push_back(partOf(part));
                // The first match's mean is the model's, not the size's: its first part has it.
                part.mean = false;
            }
        }
        if (requests.target) {
            calculator::Request target = requests.target->request;
            target.models = {model};
            plan.targets.push_back(partOf(std::move(target)));
        }
    }
    return plan;
}

calculator::Table joinValues(const Plan &plan,
                             const std::vector<const calculator::Table *> &answers)
{
    calculator::Table table;
    if (plan.models == 0 || answers.empty())
        return table;
    const std::size_t parts = answers.size() / plan.models; // a model's parts
    table.header.push_back("people");
    table.roles.push_back({calculator::Table::Kind::People, 0});
    // Each model's part asks for that model alone, as the table's model m.
    for (std::size_t m = 0; m < plan.models; ++m) {
        const calculator::Table &answer = *answers[m * parts];
        table.header.insert(table.header.end(), answer.header.begin() + 1, answer.header.end());
        for (std::size_t column = 1; column < answer.roles.size(); ++column)
            table.roles.push_back({answer.roles[column].kind, m});
    }
    const std::size_t width = table.header.size();
    for (std::size_t part = 0; part < parts; ++part) {
        for (std::size_t row = 0; row < answers[part]->rows.size(); ++row) {
            if (isMeanRow(*answers[part], row))
                continue;
            std::vector<std::optional<std::string>> cells;
            std::vector<double> figures;
            cells.reserve(width);
            figures.reserve(width);
            cells.push_back(answers[part]->rows[row].front());
            figures.push_back(figureAt(*answers[part], row, 0));
            for (std::size_t m = 0; m < plan.models; ++m) {
                // The same part of each model fills one row: with 2 models and 3 sizes, part 1
                // joins answers 1 and 4. Their tables must list the same group sizes in the same
                // order, as the row index comes from the first model's.
                const calculator::Table &answer = *answers[m * parts + part];
                const auto &source = answer.rows[row];
                cells.insert(cells.end(), source.begin() + 1, source.end());
                for (std::size_t column = 1; column < source.size(); ++column)
                    figures.push_back(figureAt(answer, row, column));
            }
            table.rows.push_back(std::move(cells));
            table.figures.push_back(std::move(figures));
        }
    }
    return table;
}

calculator::Table joinMeans(const Plan &plan, const std::vector<const calculator::Table *> &answers)
{
    calculator::Table table;
    if (plan.models == 0 || answers.empty())
        return table;
    table.header = {"model", "mean"};
    table.roles = {{calculator::Table::Kind::Model, 0}, {calculator::Table::Kind::Exact, 0}};
    const std::size_t parts = answers.size() / plan.models;
    for (std::size_t m = 0; m < plan.models; ++m) {
        // Only a model's first part can hold the mean, since planFor turns it off in the later
        // ones. A model without a mean row adds nothing here.
        const calculator::Table &answer = *answers[m * parts];
        for (std::size_t row = 0; row < answer.rows.size(); ++row) {
            if (isMeanRow(answer, row) && answer.rows[row].size() > 1) {
                table.rows.push_back({answer.header.at(1), answer.rows[row][1]});
                table.figures.push_back({std::nan(""), figureAt(answer, row, 1)});
            }
        }
    }
    return table;
}

calculator::Table joinTargets(const std::vector<const calculator::Table *> &answers)
{
    calculator::Table table;
    for (const calculator::Table *answer : answers) {
        table.header = answer->header;
        for (std::size_t row = 0; row < answer->rows.size(); ++row) {
            table.rows.push_back(answer->rows[row]);
            table.figures.push_back({figureAt(*answer, row, 0), figureAt(*answer, row, 1)});
        }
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
    // Looks for two neighbouring rows with the target between them, judged by the bounds of the
    // printed digits. For a target of 0.5, 22 people at 0.48 lie below even at 0.485, and 23 at
    // 0.51 reach it even at 0.505, so 23 is proved. Printed as 0.5, the row of 22 could lie on
    // either side, and nothing is proved.
    bool belowBefore = false; // the row before is proved below the target
    for (const auto &row : values.rows) {
        if (!row[1] || !row[0])
            return std::nullopt;
        const auto bounds = calculator::roundingBounds(*row[1]);
        if (!bounds)
            return std::nullopt;
        if (compare(bounds->second, *target.target) < 0) {
            belowBefore = true;
            continue;
        }
        // A first row already at the target proves nothing either, as a smaller group outside the
        // table may reach it too.
        if (!belowBefore || compare(bounds->first, *target.target) < 0)
            return std::nullopt;
        calculator::Table table;
        table.header = {"model", "people"};
        table.roles = {{calculator::Table::Kind::Model, 0}, {calculator::Table::Kind::People, 0}};
        table.rows.push_back({target.models.front().name, *row[0]});
        // The row's index comes from its address, which works only because row is a reference into
        // values.rows.
        table.figures.push_back(
            {std::nan(""), figureAt(values, std::size_t(&row - values.rows.data()), 0)});
        return table;
    }
    // No row reached the target, so its group is not in the table.
    return std::nullopt;
}

bool valuesMayProveTargets(const Plan &plan, const Requests &requests)
{
    // Sampled sizes may leave gaps, where the row before need not be one person smaller. Equal
    // counts let Answering::proveTargets pair targets and values by one index.
    const calculator::Request &values = requests.values.request;
    return requests.sampledSizes.empty() && !plan.targets.empty() &&
        plan.targets.size() == plan.values.size() && !values.exact && chanceGrows(values.question);
}

const calculator::Table *AnswerCache::find(const Part &part) const
{
    // Finding an answer does not renew its stamp. The pointer leads into the cache, so it must not
    // be used once a later store has dropped the entry.
    const auto found = m_answers.find(part.identity);
    return found == m_answers.end() ? nullptr : &found->second.second;
}

void AnswerCache::keepFor(const Plan &plan)
{
    // Twice the plan leaves room for other answers beside it: 3 models at 100 sampled sizes with a
    // target each make 303 parts, which allows 606 answers.
    m_most = 2 * (plan.values.size() + plan.targets.size());
    for (const auto *parts : {&plan.values, &plan.targets}) {
        for (const Part &part : *parts) {
            // A new stamp makes the plan's kept parts the newest, so that storing the missing ones
            // pushes out others first.
            if (const auto found = m_answers.find(part.identity); found != m_answers.end())
                found->second.first = m_stored++;
        }
    }
}

void AnswerCache::store(const Part &part, calculator::Table table)
{
    // Room is made before the insertion, one entry a store. Stamps only rise, so the smallest
    // marks the answer stored or renewed longest ago.
    if (m_answers.size() >= std::max(kMostAnswers, m_most)) {
        const auto oldest =
            std::min_element(m_answers.begin(), m_answers.end(), [](const auto &a, const auto &b) {
                return a.second.first < b.second.first;
            });
        m_answers.erase(oldest);
    }
    m_answers[part.identity] = {m_stored++, std::move(table)};
}

} // namespace explorer
