#pragma once

// One question in one model of the year, as a column of values by group size. Each algorithm is
// a Column of its own (algorithms.h): it gives its exact value for any group size, and where it
// can, a ball that holds the value at any precision, or every value up to a size in one pass.
// evaluate.cpp decides between them by their estimated costs.

#include "budget.h"
#include "flint.h"

#include <functional>
#include <optional>

namespace calculator {

class Column
{
public:
    virtual ~Column() = default;

    // Returns an estimate of the bits that getting ready for group sizes up to largest takes.
    virtual double prepareBits(const Integer &largest) const;
    // Returns an estimate of the seconds that getting ready for group sizes up to largest takes.
    virtual double prepareSeconds(const Integer &largest) const;
    // Makes ready for group sizes up to largest, polling the budget as it goes; callers check
    // prepareBits against the budget first.
    virtual void prepare(const Integer &largest, const Budget &budget);

    // Returns an estimate of the bits the exact value for n people takes to compute.
    virtual double exactCost(const Integer &n) const = 0;
    // Returns an estimate of the seconds the exact value for n people takes to compute: by
    // default a nanosecond a bit of its cost, a rough price of exact arithmetic.
    virtual double exactSeconds(const Integer &n) const { return exactCost(n) * 1e-9; }
    // Returns an estimate of the most memory computing the exact value for n people holds at
    // once, in bits, its temporaries included: by default its cost.
    virtual double exactMemoryBits(const Integer &n) const { return exactCost(n); }
    // Returns an estimate of the bits of the exact value for n people, as a fraction in lowest
    // terms: at most its computing's, which exactCost gives.
    virtual double valueBits(const Integer &n) const { return exactCost(n); }
    // Returns the exact value for n people (a probability, or for Pairs an expectation), for n
    // up to what the column is prepared for.
    virtual Rational exact(const Integer &n) const = 0;

    // Returns whether enclose() works; otherwise the column computes only exactly.
    virtual bool canEnclose() const { return false; }
    // Returns an estimate of the ball steps (ballStepSeconds each) that enclose(n) takes.
    virtual double encloseSteps(const Integer &n) const;
    // Returns a ball holding the value for n people, computed at about prec bits.
    virtual Ball enclose(const Integer &n, slong prec) const;

    // Returns, where the column computes every group size from 0 up in one pass, each value from
    // the one before, an estimate of the ball steps a pass up to last at prec bits takes; else
    // nullopt.
    virtual std::optional<double> passSteps(const Integer &last, slong prec) const;
    // Returns the precision a pass starts at to give digits decimals.
    virtual slong passPrecision(int digits) const { return precisionForDigits(digits); }
    // Runs the pass at prec bits and hands found the value for each n from first to last, in
    // order; found returns false to end the pass early. Only where passSteps has a value.
    virtual void pass(const Integer &first, const Integer &last, slong prec,
                      const std::function<bool(const Integer &, const Ball &)> &found,
                      const Budget &budget) const;

    // Returns what searching for target is estimated to take, computing nothing. Throws
    // Refusal(TooSlow or TooManyTerms) where that is more than the budget allows.
    virtual Estimate searchEstimate(const Rational &target, const Budget &budget) const;
    // Returns the smallest group of at least one person whose probability is at least target
    // (0 < target < 1), preparing for the sizes it needs. Throws Refusal where the search would
    // cost too much, or cannot decide.
    virtual Integer smallestGroupReaching(const Rational &target, const Budget &budget);

    // Returns whether the value for n people is above target, decided as reaches() decides;
    // for n up to what the column is prepared for where it cannot enclose.
    bool exceeds(const Integer &n, const Rational &target, const Budget &budget) const;

    // Returns the smallest group size at which the value is certain, where the column knows one.
    std::optional<Integer> certainty() const { return certainAt(); }

protected:
    // Returns, where the column can tell, a group size near the smallest that reaches target and
    // how far from it that one may lie, so that a search brackets it at once rather than
    // doubling from one person; the search checks both ends of the bracket itself.
    struct Guess
    {
        double people = 0;
        double spread = 0;
    };
    virtual std::optional<Guess> groupGuess(const Rational &) const { return std::nullopt; }

    // Returns whether the probability for n people is at least target, deciding with balls where
    // the exact value is dear. Throws Refusal(Undecidable) where neither way decides.
    bool reaches(const Integer &n, const Rational &target, const Budget &budget) const;
    // The smallest group size at which the probability is 1, where there is one.
    virtual std::optional<Integer> certainAt() const { return std::nullopt; }

private:
    // Returns whether the value for n people is at least target, or with strictly above it.
    bool compared(const Integer &n, const Rational &target, const Budget &budget,
                  bool strictly) const;
};

// Returns whether every number in value is at least target, computed at prec bits: true where
// all are, false where none is, nullopt where the ball straddles it.
std::optional<bool> atLeast(const Ball &value, const Rational &target, slong prec);
// Returns 1 - x.
Rational oneMinus(const Rational &x);
// Returns 1 - x at prec bits.
Ball oneMinus(const Ball &x, slong prec);
// Returns value as a machine word. Throws Refusal(TooMuchMemory) where it does not fit one:
// then no exact value of that size can be held.
ulong toWord(const Integer &value);
// Returns the number of bits of value, at least 1.
double log2Of(const Integer &value);

} // namespace calculator
