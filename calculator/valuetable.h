#pragma once

// The table of values behind evaluate(): how each column's values are computed, at what cost,
// and the proved digits they give.

#include "budget.h"
#include "calculator.h"
#include "column.h"

#include <memory>
#include <vector>

namespace calculator {

// How one column's values are computed: by one pass over the group sizes, or row by row (each
// exactly where that is cheap, else in balls), and what that is estimated to take.
struct ColumnPlan
{
    bool byPass = false;
    slong passPrecision = 0;
    double seconds = 0;
    double bits = 0;
};

// The plans of a table's columns, the budget they share, and their estimated cost.
struct TablePlan
{
    Budget budget;
    std::vector<ColumnPlan> columns;
    Estimate estimate;
};

// Returns how the table that request asks for is to be computed, or throws Refusal where its
// estimates exceed the budget.
TablePlan planTable(const Request &request, const std::vector<std::unique_ptr<Column>> &columns,
                    const Budget &budget);

// Returns the table of values that request asks for, one column each, or throws Refusal before
// any work where the estimates exceed the budget.
Table valueTable(const Request &request, const std::vector<std::unique_ptr<Column>> &columns,
                 const Budget &budget, char separator);

// Returns refusal with model named where it names none.
Refusal about(const Refusal &refusal, const std::string &model);

} // namespace calculator
