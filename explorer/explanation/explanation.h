#pragma once

// The explanation the explorer shows beside its chart: for one group size, in plain words and
// with the question's own numbers, what is counted and how the exact value comes about.

#include "calculator.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace explorer {

// Returns the explanation of request at a group of people, as rich text of a few paragraphs:
// for two sharing in a year of equally likely days the product written out and the number of
// pairs, for the other questions and years what is counted and how, then each year's value;
// values holds the value of each of request's models as the table shows it (nullopt where the
// group lies outside the table), and missing what a value not there reads as (by default, that
// it lies outside the table's range).
QString explanationOf(const calculator::Request &request, const calculator::Integer &people,
                      const std::vector<std::optional<std::string>> &values,
                      const QString &missing = {});

} // namespace explorer
