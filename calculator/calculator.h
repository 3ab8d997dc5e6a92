#pragma once

// The calculator: every question of the shared-birthday problem, answered with every digit
// proved. A program describes what it wants in a Request. check() says whether the request is
// well formed, computing nothing; evaluate() answers it as a table of decimal strings (or exact
// fractions), or refuses it with a Refusal that names the limit and the figures: at once, before
// any work, where its estimates say the request would take more than the limits allow, and
// otherwise when the clock runs out or the caller's stop token asks it to stop. Nothing here
// writes to a terminal or knows a command line.

#include "budget.h"
#include "columns.h"
#include "flint.h"
#include "model.h"
#include "refusal.h"

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace calculator {

inline constexpr ulong kMostAtLeast = 1000000;
inline constexpr ulong kMostWithin = 1000000000000000000UL; // 10^18 days
inline constexpr ulong kMostPeople = 1000000000000000000UL; // 10^18 people
inline constexpr int kMostDigits = 1000;

struct Request
{
    Question question = Question::Any;
    ulong atLeast = 2; // K: at least K share (2 to kMostAtLeast)
    ulong within = 0; // W: birthdays at most W days apart count as shared (0 to kMostWithin)
    std::vector<Model> models; // one column each, at least one
    // The group sizes of the table's rows (0 to kMostPeople), unless a target is given.
    Integer firstPeople {2};
    Integer lastPeople {100};
    // Instead of a table of values, the smallest group whose probability reaches this (0 < P < 1).
    std::optional<Rational> target;
    int digits = 6; // decimals after the point (1 to kMostDigits), unless exact
    bool exact = false; // fractions in lowest terms instead of decimals
    bool approximations = false; // the usual approximations and their errors beside each column
};

// The answer: a header, then the rows. A value cell is a decimal string or a fraction, or empty
// where a formula has no value. A table of values starts with the group size, headed "people",
// then a column per model (with approximations: the model's, then for each formula its value,
// headed "MODEL ~NAME", and its error, "MODEL ~NAME error"); a target's answer has the columns
// "model" and "people", a row per model.
struct Table
{
    std::vector<std::string> header;
    std::vector<std::vector<std::optional<std::string>>> rows;
};

// Throws Refusal (one whose isCapacity() is false) where request is malformed: a value out of
// its range, or a combination that is not computed. Computes nothing.
void check(const Request &request, const Limits &limits = {});

// Returns what answering request is estimated to take, computing nothing. Throws Refusal as
// check() does, and where the estimate exceeds limits.
Estimate estimate(const Request &request, const Limits &limits = {});

// Returns the answer to request, with separator before the decimals. It may be called from any
// thread, one request a thread; a thread that ends after it calls releaseThreadMemory() first.
// Throws Refusal as check() does; where the answer would take more time or memory than limits
// allow, at once; and Refusal(OutOfTime) or Refusal(Stopped) while working, soon after the time is
// up or stop is requested.
Table evaluate(const Request &request, const Limits &limits = {}, std::stop_token stop = {},
               char separator = '.');

} // namespace calculator
