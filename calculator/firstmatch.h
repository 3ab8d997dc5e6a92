#pragma once

// When the event of the question any (some day holds K, or two birthdays lie within W days)
// first comes as people arrive one by one: the chance that it comes with person n, and the
// expected number of people until it.

#include "budget.h"
#include "column.h"
#include "model.h"

#include <memory>
#include <optional>
#include <string>

namespace calculator {

// Returns the column of the chance that event first happens with the n-th person: event's value
// for n less its value for n - 1. Its target search is event's, as the chance that the first
// has come by person n is event's value for n.
std::unique_ptr<Column> makeFirstMatch(std::unique_ptr<Column> event);

// Returns what the expected number of people until event (some day holding atLeast, or two
// birthdays within within days, in model) is estimated to take, computing nothing. Throws
// Refusal(TooSlow or TooMuchMemory) where that is more than the budget allows.
Estimate meanEstimate(const Model &model, ulong atLeast, ulong within, Column &event, bool exact,
                      const Budget &budget);

// The expected number as a cell: its text and its nearest double; with a rate, also the time
// its people take to come, in seconds.
struct MeanCell
{
    std::string text;
    double figure = 0;
    std::string seconds;
    double secondsFigure = 0;
};

// Returns the expected number of people until event, exactly (a fraction in lowest terms) or to
// digits decimals, every digit proved: for two sharing in equally likely days from an integral
// (d from 2^16 up) or the sum of its terms in balls, and otherwise from event's exact values;
// for what meanEstimate() has let through.
MeanCell expectedPeople(const Model &model, ulong atLeast, ulong within, Column &event, bool exact,
                        int digits, char separator, const Budget &budget,
                        const std::optional<Rational> &rate = {});

} // namespace calculator
