#include "messages.h"

#include <cmath>
#include <cstdio>

using Code = calculator::Refusal::Code;

namespace {

// Writes a count of bits as bytes in the largest binary unit that holds it whole, "1 GiB", or
// else to a tenth of the largest unit it fills, "31.5 MiB".
std::string bytes(double bits)
{
    static const char *const units[] = {"bytes", "KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
    double value = bits / 8;
    int unit = 0;
    while (unit < 6 && value >= 1024 && std::fmod(value, 1024) == 0) {
        value /= 1024;
        ++unit;
    }
    const bool whole = value < 1024;
    while (unit < 6 && value >= 1024) {
        value /= 1024;
        ++unit;
    }
    char text[64];
    std::snprintf(text, sizeof text, whole ? "%.0f %s" : "%.1f %s", value, units[unit]);
    return text;
}

std::string seconds(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, value < 10 ? "%.1f s" : "%.0f s", value);
    return text;
}

// Writes a count in digits, or beyond 10^12 as a power of ten: "about 10^62", and a count
// beyond a double's range as "more than 10^308".
std::string number(double value)
{
    char text[64];
    if (!std::isfinite(value))
        std::snprintf(text, sizeof text, "more than 10^308");
    else if (value >= 1e12)
        std::snprintf(text, sizeof text, "about 10^%.0f", std::floor(std::log10(value)));
    else
        std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

std::string in(const calculator::Refusal &refusal)
{
    return refusal.model().empty() ? "" : " in " + refusal.model();
}

} // namespace

std::string describe(const calculator::Refusal &refusal)
{
    switch (refusal.code()) {
    case Code::AtLeastOutOfRange:
        return "--at-least takes a whole number from 2 to 1000000";
    case Code::WithinOutOfRange:
        return "--within takes a whole number of days from 0 to 10^18";
    case Code::PeopleOutOfRange:
        return "--people takes group sizes from 0 to 10^18, the first no larger than the last";
    case Code::TooManyRows:
        return "--people asks for " + number(refusal.needed()) + " rows, more than the " +
            number(refusal.allowed()) + " a table may have";
    case Code::DigitsOutOfRange:
        return "--digits takes a whole number from 1 to 1000";
    case Code::TargetOutOfRange:
        return "--target takes a probability above 0 and below 1";
    case Code::NoModel:
        return "--model names no model";
    case Code::WithinNeedsEqualDays:
        return "--within is for equally likely days, not for " + refusal.model();
    case Code::WithinNeedsTwoSharing:
        return "--within works with --at-least 2 only, except with --question given";
    case Code::EveryoneNeedsTwoSharing:
        return "--question everyone works with neither --at-least nor --within";
    case Code::TargetNeedsProbability:
        return "--target is for probabilities; --question pairs gives an expected number";
    case Code::TargetGivesGroupSize:
        return "--target gives a group size: leave out --exact, --digits and --approximations";
    case Code::ApproximationsNeedAny:
        return "--approximations is for --question any without --within";
    case Code::ApproximationsNotExact:
        return "--approximations are not fractions: leave out --exact";
    case Code::TooMuchMemory:
        if (!refusal.people().empty())
            return "the exact value for " + refusal.people() + " people" + in(refusal) +
                " needs more memory than " + bytes(refusal.allowed());
        if (refusal.allowed() > 0)
            return "so many exact values" + in(refusal) + " need more memory than " +
                bytes(refusal.allowed());
        return "the numbers" + in(refusal) + " are too large to compute exactly";
    case Code::TooSlow:
        return "the answer" + in(refusal) + " would take about " + seconds(refusal.needed()) +
            ", longer than the " + seconds(refusal.allowed()) + " allowed" +
            (refusal.people().empty() ? "; ask for fewer rows or digits" : "");
    case Code::TooManyTerms:
        return "everyone sharing" + in(refusal) + " takes " + number(refusal.needed()) +
            " terms to compute, where " + number(refusal.allowed()) +
            " are allowed: the year has too many different weights of day";
    case Code::OutOfTime:
        return "the request took longer than " + seconds(refusal.allowed());
    case Code::Undecidable:
        return "the value" +
            (refusal.people().empty() ? "" : " at " + refusal.people() + " people") + in(refusal) +
            " is too close to the target or to a rounding tie to decide";
    case Code::NoGroupReaches:
        return "no group of up to " +
            (refusal.people().empty() ? "2^" + number(refusal.needed()) : refusal.people()) +
            " people" + in(refusal) + " reaches the target";
    case Code::Stopped:
        return "stopped";
    }
    return refusal.what();
}

std::string weightsErrorText(const calculator::WeightsError &error)
{
    using Fault = calculator::WeightsError::Code;
    const std::string where = " line " + std::to_string(error.line);
    switch (error.code) {
    case Fault::TooManyDays:
        // A limit the line passes follows a colon; a fault of the line reads as a sentence.
        return where + ": more than " + std::to_string(calculator::kMostWeightLines) + " days";
    case Fault::NotMonthDayCount:
        return where + " is not month,day,count";
    case Fault::NotADate:
        return where + " does not start with a date of the year";
    case Fault::RepeatedDate:
        return where + " repeats a date";
    case Fault::NegativeCount:
        return where + " has a negative count";
    case Fault::NotACount:
        return where + " has no whole-number count from 0 to 10^18";
    case Fault::NoCounts:
        return " holds no counts";
    case Fault::OnlyZeroCounts:
        return " has only zero counts";
    }
    return {};
}

std::string modelErrorText(calculator::ModelError)
{
    return "a model is a number of days from 1 to 2^256 (N or 2^B), quarter, gregorian or "
           "us-births";
}
