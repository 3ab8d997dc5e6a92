#pragma once

// The questions the calculator answers, each for one model of the year: a Column gives its value
// for any group size, exactly as a fraction or as a ball that holds it, whichever its size
// allows, and finds the smallest group whose probability reaches a target.

#include "flint.h"
#include "model.h"

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace calculator {

enum class Question {
    Any, // some day holds at least K of the group (with W > 0: two birthdays at most W days apart)
    Given, // at least K - 1 of the group share the birthday of one given person outside it
    Everyone, // everyone in the group shares a birthday with someone else in it
    Pairs, // the expected number of K-member subsets of the group that share a birthday
};

struct Request
{
    Question question = Question::Any;
    ulong atLeast = 2; // K, at least 2
    ulong within = 0; // W: birthdays at most W days apart count as shared
};

// A request the calculator will not answer: Unsupported for a combination it does not compute
// (a usage error), TooLarge for one that would take more than the time or memory allowed.
class Refusal : public std::runtime_error
{
public:
    enum Kind { Unsupported, TooLarge };
    Refusal(Kind kind, const std::string &what) : std::runtime_error(what), m_kind(kind) { }
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// The size up to which an exact value is computed rather than enclosed in balls, by default.
inline constexpr double kCheapExactBits = double(1 << 22);
// Balls are refined up to this precision before the exact value has to decide.
inline constexpr slong kMostPrecision = slong(1) << 16;

// How much work a request may do: exact numbers of at most this many bits in all, and no longer
// than this on the clock. Estimates are checked before any work; the clock as it goes.
struct Budget
{
    double bits = double(1ULL << 33);
    // Exact values up to this size are taken for granted: cheaper than any ball, they decide
    // every comparison at once. Lower it where many values are wanted.
    double cheapBits = kCheapExactBits;
    std::chrono::steady_clock::time_point deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(10);

    // Throws Refusal(TooLarge) once the deadline has passed.
    void checkTime() const;
};

class Column
{
public:
    virtual ~Column() = default;

    // Makes ready for group sizes up to largest, throwing Refusal(TooLarge) where that alone
    // would cost more than the budget allows.
    virtual void prepare(const Integer &largest, const Budget &budget);
    // Returns an estimate of the bits the exact value for n people takes to compute.
    virtual double exactCost(const Integer &n) const = 0;
    // Returns the exact value for n people (a probability, or for Pairs an expectation).
    virtual Rational exact(const Integer &n) const = 0;
    // Returns whether enclose() works; otherwise the column computes only exactly.
    virtual bool canEnclose() const { return false; }
    // Returns a ball holding the value for n people, computed at about prec bits.
    virtual Ball enclose(const Integer &n, slong prec) const;

    // Returns the smallest group of at least one person whose probability is at least target
    // (0 < target < 1), preparing for the sizes it needs. Throws Refusal(TooLarge) where the
    // search would cost too much, Refusal(Unsupported) where the value is no probability.
    virtual Integer smallestGroupReaching(const Rational &target, const Budget &budget);

protected:
    // Returns whether the probability for n people is at least target, deciding with balls where
    // the exact value is dear. Throws Refusal(TooLarge) where neither way decides.
    bool reaches(const Integer &n, const Rational &target, const Budget &budget) const;
    // The smallest group size at which the probability is 1, where there is one.
    virtual std::optional<Integer> certainAt() const { return std::nullopt; }
};

// Returns the column that answers request for model. Throws Refusal(Unsupported) for a
// combination that is not computed: W > 0 with a weighted year, or with K > 2 except for Given;
// Everyone with K > 2, with W > 0, or in a year of too many different weights (us-births); and
// Refusal(TooLarge) where no exact form of the answer would fit (K > 2 in 2^64 days).
std::unique_ptr<Column> makeColumn(const Model &model, const Request &request);

} // namespace calculator
