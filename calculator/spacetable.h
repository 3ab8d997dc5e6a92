#pragma once

// The smallest numbers of equally likely days that keep a value at or below a target, one row a
// group size, behind evaluate() for Request::daysFor.

#include "budget.h"
#include "calculator.h"

namespace calculator {

// Throws the Refusal check() throws for a request for days: a question whose value does not
// fall as the days grow, or a combination that asks for no days.
void checkSpaceRequest(const Request &request);

// Returns what the table of request.daysFor is estimated to take, or throws Refusal(TooSlow or
// TooMuchMemory) where that is more than the budget allows.
Estimate spaceEstimate(const Request &request, const Budget &budget);

// Returns the table "people", "days", "bits" and, with an alphabet, "length": for each group
// size the smallest number of equally likely days, from 1 to 2^256, for which the value is at
// most request.daysFor, its base-2 logarithm to request.digits decimals, and the smallest length
// of at least one for which the alphabet's words are as many. Throws Refusal(NoSpaceSuffices)
// where 2^256 days leave the value above the target.
Table spaceTable(const Request &request, const Budget &budget, char separator);

} // namespace calculator
