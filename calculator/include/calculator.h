#pragma once

// The calculator: every question of the shared-birthday problem, answered with every digit
// proved. A program describes what it wants in a Request. check() says whether the request is
// well formed, computing nothing; evaluate() answers it as a table of decimal strings (or exact
// fractions), or refuses it with a Refusal that names the limit and the figures: at once, before
// any work, where its estimates say the request would take more than the limits allow, and
// otherwise when the clock runs out or the caller's stop token asks it to stop. Nothing here
// writes to a terminal or knows a command line.

#include "model.h"
#include "numbers.h"
#include "refusal.h"
#include "requestlimits.h"

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace calculator {

inline constexpr unsigned long kMostAtLeast = 1000000;
inline constexpr unsigned long kMostWithin = 1000000000000000000UL; // 10^18 days
inline constexpr unsigned long kMostPeople = 1000000000000000000UL; // 10^18 people
inline constexpr int kMostDigits = 1000;

enum class Question {
    Any, // some day holds at least K of the group (with W > 0: two birthdays at most W days apart)
    Given, // at least K - 1 of the group share the birthday of one given person outside it
    Everyone, // everyone in the group shares a birthday with someone else in it
    Pairs, // the expected number of K-member subsets of the group that share a birthday
    // People arrive one by one: the chance that the event of Any (K, W) first comes with person
    // n; a table of values ends with the row "mean", the expected number of people until it.
    First,
};

struct Request
{
    Question question = Question::Any;
    unsigned long atLeast = 2; // K: at least K share (2 to kMostAtLeast)
    unsigned long within =
        0; // W: birthdays at most W days apart count as shared (0 to kMostWithin)
    std::vector<Model> models; // one column each, at least one
    // The group sizes of the table's rows (0 to kMostPeople), unless a target is given.
    Integer firstPeople {2};
    Integer lastPeople {100};
    // Instead of a table of values, the smallest group whose probability reaches this (0 < P < 1).
    std::optional<Rational> target;
    // Instead of a table of values, for each group size the smallest number of equally likely
    // days (1 to 2^256) for which the value is at most this (0 < P < 1): the models are not
    // used. With an alphabet (2 or more symbols), also the shortest words of it that are as many.
    std::optional<Rational> daysFor;
    std::optional<Integer> alphabet;
    // People a second (above 0), as identifiers are made: a column "seconds" beside the group
    // sizes, the time n / rate they take to come, and for First the mean's time.
    std::optional<Rational> rate;
    // For First, whether a table of values ends with the row "mean"; a caller that asks for the
    // same column in parts wants it once.
    bool mean = true;
    int digits = 6; // decimals after the point (1 to kMostDigits), unless exact
    bool exact = false; // fractions in lowest terms instead of decimals
    bool approximations = false; // the usual approximations and their errors beside each column
};

// The answer: a header, then the rows. A value cell is a decimal string or a fraction, or empty
// where a formula has no value. A table of values starts with the group size, headed "people",
// then a column per model (with approximations: the model's, then for each formula its value,
// headed "MODEL ~NAME", and its error, "MODEL ~NAME error"); a target's answer has the columns
// "model" and "people", a row per model. With a rate, the column "seconds" follows "people".
struct Table
{
    // What a column holds: the group sizes, the models' names (a target's table), a model's
    // values, an approximation of them or that approximation's error, or what rooms simulated
    // beside them.
    enum class Kind { People, Model, Exact, Approximation, Error, Simulated, Seconds };
    // A column's kind, and the model it belongs to (its place in the request's models), so that
    // no reader guesses either from the column's name.
    struct Role
    {
        Kind kind = Kind::Exact;
        std::size_t model = 0;
    };
    std::vector<std::string> header;
    std::vector<Role> roles; // a column's role, one for each name in header
    std::vector<std::vector<std::optional<std::string>>> rows;
    // Each cell's value as the nearest double, for drawing, taken from what its text was written
    // from (the exact fraction, or the ball that proved its digits); NaN where the cell is empty.
    // A row of figures for each row.
    std::vector<std::vector<double>> figures;
};

// Returns a string of bytes that two requests share exactly when they ask the same: every field,
// and each model's name, days and weights; for a cache of answers.
std::string identityOf(const Request &request);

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

// Gives back the memory FLINT and Arb keep for the calling thread (their caches of numbers and
// constants). A thread that computed with them calls it before it ends, once its values are gone.
void releaseThreadMemory();

// Makes every failed allocation, by GMP, by FLINT or by operator new, on any thread, write
// message and a newline on standard error and end the process with status 1, for a program that
// has no use for the half-done work; throwOnFlintAbort() then leaves FLINT's errors to it.
void exitOnAllocationFailure(const char *message);

} // namespace calculator
