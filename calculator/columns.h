#pragma once

// The column that answers one question in one model of the year.

#include "calculator.h"
#include "column.h"
#include "model.h"

#include <memory>

namespace calculator {

// Returns the column that answers question with K = atLeast and W = within for model. Throws
// Refusal for a combination that is not computed (W > 0 with a weighted year, or with K > 2
// except for Given; Everyone with K > 2 or W > 0), and for one whose exact form would not fit
// the limits (K > 2 in 2^64 days; Everyone in a year of too many different weights).
std::unique_ptr<Column> makeColumn(const Model &model, Question question, ulong atLeast,
                                   ulong within);

} // namespace calculator
