#pragma once

// Why the calculator will not answer a request, in codes and values, never in words for people:
// its callers (the command line, a window) say it in their own terms.

#include <stdexcept>
#include <string>

namespace calculator {

class Refusal : public std::runtime_error
{
public:
    enum class Code {
        // The request is malformed: a value out of its range, or a combination not computed.
        AtLeastOutOfRange, // K below 2 or above kMostAtLeast
        WithinOutOfRange, // W above kMostWithin
        PeopleOutOfRange, // a group size above kMostPeople, or the range ends before it starts
        TooManyRows, // needed rows, allowed the most
        DigitsOutOfRange, // digits below 1 or above kMostDigits
        TargetOutOfRange, // a target not above 0 and below 1
        NoModel, // no model of the year was given
        WithinNeedsEqualDays, // W > 0 with the weighted year `model`
        WithinNeedsTwoSharing, // W > 0 with K > 2, for any or pairs
        EveryoneNeedsTwoSharing, // everyone with K > 2 or W > 0
        TargetNeedsProbability, // a target for pairs, whose value is an expected number
        TargetGivesGroupSize, // a target together with exact fractions or approximations
        ApproximationsNeedAny, // approximations for another question than any, or with W > 0
        ApproximationsNotExact, // approximations together with exact fractions
        DaysForOutOfRange, // a target for the days not above 0 and below 1
        DaysForNeedsFallingValue, // days for everyone or first, whose values do not fall as the
                                  // days grow
        DaysForGivesDays, // days together with a target, exact fractions or approximations
        AlphabetOutOfRange, // an alphabet of fewer than 2 symbols
        RateOutOfRange, // a rate not above 0
        // The request is answerable in principle, but not within the limits in force.
        TooMuchMemory, // needed bits of one exact value (or of all), allowed bits, model, people
        TooSlow, // needed and allowed seconds, estimated before any work; people names a search
        TooManyTerms, // everyone: needed terms, allowed terms, model
        OutOfTime, // the clock ran out while working: allowed seconds
        Undecidable, // the value at people in model is too close to the target or a rounding tie
        NoGroupReaches, // no group of up to 2^needed people in model reaches the target
        NoSpaceSuffices, // even 2^needed days leave the value for people above the target
        Stopped, // the caller asked the calculator to stop
    };

    // needed and allowed are the figures the code names, 0 where it names none.
    explicit Refusal(Code code, std::string model = {}, std::string people = {}, double needed = 0,
                     double allowed = 0);

    Code code() const { return m_code; }
    // Returns whether the request is well formed and only too large, too slow or stopped (the
    // command line exits 1 for these, 2 for the others).
    bool isCapacity() const { return m_code >= Code::TooMuchMemory; }
    const std::string &model() const { return m_model; } // the model concerned, or ""
    const std::string &people() const { return m_people; } // the group size concerned, or ""
    double needed() const { return m_needed; }
    double allowed() const { return m_allowed; }

private:
    Code m_code;
    std::string m_model;
    std::string m_people;
    double m_needed;
    double m_allowed;
};

} // namespace calculator
