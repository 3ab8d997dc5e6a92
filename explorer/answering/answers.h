#pragma once

// The explorer's answers come in parts, so that a change recomputes only what it touches: a
// request for each model's column (for a sampled range, one for each group size) and one for
// each model's target. Answered parts are kept, and joined into the tables the window shows.

#include "question.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace explorer {

// A part of an answer: what it asks, and its identity (calculator::identityOf), computed once
// for the many times a change looks the part up.
struct Part
{
    calculator::Request request;
    std::string identity;
};

// Returns the part that asks request.
Part partOf(calculator::Request request);

// Returns the requests of parts, in their order, as the workers take them.
std::vector<calculator::Request> requestsOf(const std::vector<Part> &parts);

// The parts of the answer to requests, in the order they are joined.
struct Plan
{
    // Model by model, and within a model, size by size for a sampled range.
    std::vector<Part> values;
    std::size_t models = 0;
    // One a model, where the question has a target.
    std::vector<Part> targets;
};

// Returns the parts that answer requests.
Plan planFor(const Requests &requests);

// Returns the table of values that the answers to plan.values (in their order) make together:
// the group sizes, then each model's columns, without the rows of means (joinMeans).
calculator::Table joinValues(const Plan &plan,
                             const std::vector<const calculator::Table *> &answers);

// Returns the table of means that the answers to plan.values make together, for the question of
// the first match: "model" and "mean", a row a model; no rows for another question.
calculator::Table joinMeans(const Plan &plan,
                            const std::vector<const calculator::Table *> &answers);
// Returns the target table that the answers to plan.targets make together: a row a model.
calculator::Table joinTargets(const std::vector<const calculator::Table *> &answers);

// Returns the answer to target, a single model's search for the smallest group that reaches the
// target, where values (that model's column over consecutive group sizes, for the same question)
// proves it: the question's chance grows with the group (at least K sharing, or sharing the given
// person's day), a row's correctly rounded value lies at least half a unit of its last digit
// above or at the target, and the row before it at least half a unit below. Returns nullopt where
// the values do not decide it.
std::optional<calculator::Table> targetFromValues(const calculator::Request &target,
                                                  const calculator::Table &values);

// Returns whether each model's values in plan may prove its target (targetFromValues): one column
// over the whole range, in decimals, of a chance that grows with the group.
bool valuesMayProveTargets(const Plan &plan, const Requests &requests);

// Answers already computed, by request, up to a few hundred and at least twice the parts of the
// newest plan; the oldest go first, and the newest plan's are the newest.
class AnswerCache
{
public:
    // Returns the stored answer to part, or nullptr.
    const calculator::Table *find(const Part &part) const;
    void store(const Part &part, calculator::Table table);
    // Makes room for every part of plan, and marks those stored as the newest, so that storing
    // the rest of them cannot push any of them out.
    void keepFor(const Plan &plan);

private:
    std::map<std::string, std::pair<std::size_t, calculator::Table>> m_answers;
    std::size_t m_stored = 0;
    std::size_t m_most = 0; // twice the newest plan's parts
};

} // namespace explorer
