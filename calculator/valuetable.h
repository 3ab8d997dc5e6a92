#pragma once

// The table of values behind evaluate(): how each column's values are computed, at what cost,
// and the proved digits they give.

#include "calculator.h"

#include <memory>
#include <vector>

namespace calculator {

// Returns the table of values that request asks for, one column each, or throws Refusal before
// any work where the estimates exceed the budget.
Table valueTable(const Request &request, const std::vector<std::unique_ptr<Column>> &columns,
                 const Budget &budget, char separator);

// Returns refusal with model named where it names none.
Refusal about(const Refusal &refusal, const std::string &model);

} // namespace calculator
