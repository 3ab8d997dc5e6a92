/*
 * Turns the calculator's refusals, the faults of weights files and model names, and the limits on
 * simulated rooms into translated lines of text. A function picks a pattern by the error's code,
 * has translated() look it up, and lets filled() put the figures in place of %1, %2 and so on. Raw
 * doubles first pass through bytes(), seconds() or number(), which shorten them to something
 * readable. Where a refusal may or may not name a year, sentence() chooses between two patterns.
 * The texts come back finished, except modelErrorText()'s, which still holds a %1 for the caller
 * to fill.
 */
#include "messages.h"

#include "catalogue.h"

#include <cmath>
#include <cstdio>

namespace options {

using birthday::filled;
using birthday::translated;
using Code = calculator::Refusal::Code;

namespace {

// Writes a count of bits as bytes in the largest binary unit that holds it whole, "1 GiB", or
// else to a tenth of the largest unit it fills, "31.5 MiB".
std::string bytes(double bits)
{
    // Only "bytes" is a word to translate, so it alone is looked up when the text is written; the
    // other units are printed as they stand. The last index, 6, is the bound that both loops below
    // stop at.
    static const char *const units[] = {
        birthday::translatable("bytes"), "KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
    // The count comes in bits, so a caller that has bytes must multiply by 8 first, as
    // roomsTooLargeText() does.
    double value = bits / 8;
    int unit = 0;
    // Divides only while nothing is lost: 2^30 bytes go through three exact steps to 1 GiB.
    // 33030144 bytes go one step to 32256 KiB and stop there, since 32256 leaves 512 over when
    // divided by 1024.
    while (unit < 6 && value >= 1024 && std::fmod(value, 1024) == 0) {
        value /= 1024;
        ++unit;
    }
    // Must be taken between the two loops: a value already under 1024 here was reached without a
    // remainder and prints with no decimals. Taken after the second loop, it would be true for
    // rounded values too.
    const bool whole = value < 1024;
    // Goes on dividing where the exact steps ran out, now accepting a fraction: 32256 KiB becomes
    // 31.5 MiB, printed to a tenth. A value past 1024 EiB stays in EiB, the largest unit there is.
    while (unit < 6 && value >= 1024) {
        value /= 1024;
        ++unit;
    }
    char text[64];
    std::snprintf(text, sizeof text, whole ? "%.0f %s" : "%.1f %s", value,
                  unit == 0 ? translated(units[0]) : units[unit]);
    return text;
}

// Writes seconds to a tenth below 10, whole below a million, and beyond as a power of ten:
// "10^27 s", where all the digits would mean nothing.
std::string seconds(double value)
{
    // The power of ten is rounded down, so 3e27 and 9e27 both give "10^27 s". An infinite estimate
    // has no logarithm to print and gets its own words, which is why both of the first two
    // branches test isfinite().
    char text[64];
    if (value >= 1e6 && std::isfinite(value))
        std::snprintf(text, sizeof text, "10^%.0f s", std::floor(std::log10(value)));
    else if (!std::isfinite(value))
        return translated("more than 10^308") + std::string(" s");
    else
        std::snprintf(text, sizeof text, value < 10 ? "%.1f s" : "%.0f s", value);
    return text;
}

// Writes a count in digits, or beyond 10^12 as a power of ten: "about 10^62", and a count
// beyond a double's range as "more than 10^308".
std::string number(double value)
{
    // An infinite count must leave before the comparison with 1e12, which it would pass, only to
    // print its logarithm as "inf".
    char text[64];
    if (!std::isfinite(value))
        return translated("more than 10^308");
    // 4.7e62 has a logarithm of about 62.67, rounded down to 62, hence "about 10^62". Below 10^12
    // a double holds every whole number exactly, so the digits printed underneath are the true
    // ones.
    if (value >= 1e12) {
        std::snprintf(text, sizeof text, "%.0f", std::floor(std::log10(value)));
        return filled(translated("about 10^%1"), {text});
    }
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// Returns the message for the refusal that names its year, with the year as the last argument,
// or the one that names none.
std::string sentence(const calculator::Refusal &refusal, const char *ofNoYear, const char *ofYear,
                     std::initializer_list<std::string_view> arguments)
{
    // An empty model name means that the refusal concerns no particular year, and the arguments
    // alone fill the pattern.
    if (refusal.model().empty())
        return filled(translated(ofNoYear), arguments);
    // The year goes after the caller's arguments, so its number in ofYear depends on how many
    // there are: %1 with none, %2 with one, %3 with two. A caller that adds an argument must
    // renumber the year in its second pattern.
    std::vector<std::string_view> all(arguments);
    all.push_back(refusal.model());
    std::string pattern = translated(ofYear);
    // filled() takes a fixed list: the year is the last of at most four.
    while (all.size() < 4)
        all.push_back({});
    // The four indexes rely on the padding above; without it a call with one argument would read
    // past the end of the vector. The patterns passed in this namespace use three places at most,
    // so the empty entries never show.
    return filled(pattern, {all[0], all[1], all[2], all[3]});
}

} // namespace

// Each code returns from its own case. The strings made by bytes(), seconds() and number() are
// passed on as views, which is sound because those temporaries live until the whole return
// expression has been evaluated; storing such a list in a variable first would leave the views
// dangling.
std::string describe(const calculator::Refusal &refusal)
{
    switch (refusal.code()) {
    case Code::AtLeastOutOfRange:
        return translated("--at-least takes a whole number from 2 to 1000000");
    case Code::WithinOutOfRange:
        return translated("--within takes a whole number of days from 0 to 10^18");
    case Code::PeopleOutOfRange:
        return translated(
            "--people takes group sizes from 0 to 10^18, the first no larger than the last");
    // needed() and allowed() change meaning with the code: rows here, bits for memory, seconds for
    // time, terms for everyone sharing, and an exponent of 2 where no group or space suffices. The
    // formatter in each case has to match.
    case Code::TooManyRows:
        return filled(translated("--people asks for %1 rows, more than the %2 a table may have"),
                      {number(refusal.needed()), number(refusal.allowed())});
    case Code::DigitsOutOfRange:
        return translated("--digits takes a whole number from 1 to 1000");
    case Code::TargetOutOfRange:
        return translated("--target takes a probability above 0 and below 1");
    case Code::NoModel:
        return translated("--model names no model");
    case Code::WithinNeedsEqualDays:
        return filled(translated("--within is for equally likely days, not for %1"),
                      {refusal.model()});
    case Code::WithinNeedsTwoSharing:
        return translated("--within works with --at-least 2 only, except with --question given");
    case Code::EveryoneNeedsTwoSharing:
        return translated("--question everyone works with neither --at-least nor --within");
    case Code::TargetNeedsProbability:
        return translated(
            "--target is for probabilities; --question pairs gives an expected number");
    case Code::TargetGivesGroupSize:
        return translated(
            "--target gives a group size: leave out --exact, --digits and --approximations");
    case Code::ApproximationsNeedAny:
        return translated("--approximations is for --question any without --within");
    case Code::ApproximationsNotExact:
        return translated("--approximations are not fractions: leave out --exact");
    case Code::DaysForOutOfRange:
        return translated("--days-for takes a probability above 0 and below 1");
    case Code::DaysForNeedsFallingValue:
        return translated("--days-for is for values that fall as the days grow, not for "
                          "--question everyone or first");
    case Code::DaysForGivesDays:
        return translated("--days-for gives a number of days: leave out --target, --exact and "
                          "--approximations");
    case Code::AlphabetOutOfRange:
        return translated("--alphabet takes a number of symbols from 2 to 2^256");
    case Code::RateOutOfRange:
        return translated("--rate takes a rate above 0");
    // TRANSLATORS: of each pair of messages, the second names the year: "in quarter".
    case Code::TooMuchMemory:
        // Three degrees of detail: a refusal with a group size names that group, one with only a
        // limit speaks of the exact values together, and one with neither can say only that the
        // numbers are too large. The tests must stay in this order, since a refusal with people
        // returns before its limit is tested alone.
        if (!refusal.people().empty())
            return sentence(refusal,
                            birthday::translatable("the exact value for %1 people needs more "
                                                   "memory than %2"),
                            birthday::translatable("the exact value for %1 people in %3 needs "
                                                   "more memory than %2"),
                            {refusal.people(), bytes(refusal.allowed())});
        if (refusal.allowed() > 0)
            return sentence(
                refusal, birthday::translatable("so many exact values need more memory than %1"),
                birthday::translatable("so many exact values in %2 need more memory than %1"),
                {bytes(refusal.allowed())});
        return sentence(refusal,
                        birthday::translatable("the numbers are too large to compute exactly"),
                        birthday::translatable("the numbers in %1 are too large to compute "
                                               "exactly"),
                        {});
    case Code::TooSlow:
        // With no group named, the estimate is for the request as a whole, so the text can suggest
        // fewer rows or digits. With one named, that advice is left out.
        if (refusal.people().empty())
            return sentence(refusal,
                            birthday::translatable("the answer would take about %1, longer than "
                                                   "the %2 allowed; ask for fewer rows or digits"),
                            birthday::translatable("the answer in %3 would take about %1, longer "
                                                   "than the %2 allowed; ask for fewer rows or "
                                                   "digits"),
                            {seconds(refusal.needed()), seconds(refusal.allowed())});
        return sentence(
            refusal,
            birthday::translatable("the answer would take about %1, longer than the %2 allowed"),
            birthday::translatable("the answer in %3 would take about %1, longer than the %2 "
                                   "allowed"),
            {seconds(refusal.needed()), seconds(refusal.allowed())});
    case Code::TooManyTerms:
        return sentence(refusal,
                        birthday::translatable("everyone sharing takes %1 terms to compute, "
                                               "where %2 are allowed: the year has too many "
                                               "different weights of day"),
                        birthday::translatable("everyone sharing in %3 takes %1 terms to "
                                               "compute, where %2 are allowed: the year has too "
                                               "many different weights of day"),
                        {number(refusal.needed()), number(refusal.allowed())});
    case Code::OutOfTime:
        return filled(translated("the request took longer than %1"), {seconds(refusal.allowed())});
    case Code::Undecidable:
        if (refusal.people().empty())
            return sentence(refusal,
                            birthday::translatable("the value is too close to the target or to a "
                                                   "rounding tie to decide"),
                            birthday::translatable("the value in %1 is too close to the target or "
                                                   "to a rounding tie to decide"),
                            {});
        return sentence(refusal,
                        birthday::translatable("the value at %1 people is too close to the "
                                               "target or to a rounding tie to decide"),
                        birthday::translatable("the value at %1 people in %2 is too close to the "
                                               "target or to a rounding tie to decide"),
                        {refusal.people()});
    case Code::NoGroupReaches:
        // Without people, needed() holds the exponent of the largest group tried: 64 there reads
        // "2^64 people". With people, the size is already text and goes in as it is.
        if (refusal.people().empty())
            return sentence(
                refusal, birthday::translatable("no group of up to 2^%1 people reaches the target"),
                birthday::translatable("no group of up to 2^%1 people in %2 reaches the target"),
                {number(refusal.needed())});
        return sentence(
            refusal, birthday::translatable("no group of up to %1 people reaches the target"),
            birthday::translatable("no group of up to %1 people in %2 reaches the target"),
            {refusal.people()});
    case Code::NoSpaceSuffices:
        // needed() is an exponent here too, so a value of 256 is written as 2^256 days, not as 256
        // days.
        return filled(translated("even 2^%1 equally likely days leave the value for %2 people "
                                 "above the target"),
                      {number(refusal.needed()), refusal.people()});
    case Code::Stopped:
        return translated("stopped");
    }
    // Reached only by a code that has no case above. Falling back on the exception's own text
    // means that such a refusal still says something, though untranslated.
    return refusal.what();
}

std::string weightsErrorText(const calculator::WeightsError &error, std::string_view file)
{
    using Fault = calculator::WeightsError::Code;
    // Converted once, up front, because the views handed to filled() need a string that outlives
    // the call.
    const std::string line = std::to_string(error.line);
    // TRANSLATORS: %1 is the weights file's name, %2 a line's number: "'counts.csv' line 2
    // repeats a date". A limit the line passes follows a colon; a fault of the line reads as a
    // sentence.
    switch (error.code) {
    // The limit is printed from the constant itself, so this text follows it when it changes. The
    // 10^18 in the count message further down is written out and would have to be edited by hand,
    // in the translations as well.
    case Fault::TooManyDays:
        return filled(translated("%1 line %2: more than %3 days"),
                      {file, line, std::to_string(calculator::kMostWeightLines)});
    case Fault::NotMonthDayCount:
        return filled(translated("%1 line %2 is not month,day,count"), {file, line});
    case Fault::NotADate:
        return filled(translated("%1 line %2 does not start with a date of the year"),
                      {file, line});
    case Fault::RepeatedDate:
        return filled(translated("%1 line %2 repeats a date"), {file, line});
    case Fault::NegativeCount:
        return filled(translated("%1 line %2 has a negative count"), {file, line});
    case Fault::NotACount:
        return filled(translated("%1 line %2 has no whole-number count from 0 to 10^18"),
                      {file, line});
    // This fault and the next concern the file as a whole, so they leave the line number out.
    case Fault::NoCounts:
        return filled(translated("%1 holds no counts"), {file});
    case Fault::OnlyZeroCounts:
        return filled(translated("%1 has only zero counts"), {file});
    }
    return {};
}

std::string modelErrorText(calculator::ModelError error)
{
    using Error = calculator::ModelError;
    // Unknown breaks out to the general text at the end, which explains what a model may be; the
    // other errors say what is wrong with the entry itself. The %1 in each is left alone here, and
    // readModels() in the options fills it with the quoted entry.
    switch (error) {
    case Error::Unknown:
        break;
    case Error::TooLarge:
        return translated("%1 is more than 2^256 days");
    case Error::TooLargeFactorial:
        return translated("%1 is more than 2^256 days: 57! is the largest factorial within");
    case Error::NoDays:
        return translated("%1 has no days: a model has from 1 to 2^256");
    case Error::NoLength:
        return translated("%1 has no length: an alphabet's words have at least one symbol");
    }
    return translated("%1 is not known: a model is a number of days from 1 to 2^256 (N, A^L or "
                      "N!), quarter, gregorian or us-births");
}

std::string roomsTooSlowText(double needed, double allowed)
{
    // Both figures go through seconds(), so an estimate of 2500000 s reads "10^6 s" while a limit
    // of 60 reads "60 s".
    return filled(translated("the rooms would take about %1, longer than the %2 allowed; ask for "
                             "fewer rooms, people or group sizes, or a longer --time-limit"),
                  {seconds(needed), seconds(allowed)});
}

std::string roomsTooLargeText(double allowed)
{
    // The limit arrives in bytes but bytes() expects bits: 2^20 bytes become 2^23 bits and print
    // as "1 MiB".
    return filled(translated("the rooms need more memory than %1"), {bytes(allowed * 8)});
}

std::string roomsOutOfTimeText(double allowed, std::uint64_t run, std::uint64_t rooms)
{
    // The room counts are printed in full rather than through number(), so that the user sees
    // exactly how far the last row got, even for large counts.
    return filled(translated("the rooms took longer than %1; the last row run ran %2 of %3 "
                             "rooms, the rows after it none"),
                  {seconds(allowed), std::to_string(run), std::to_string(rooms)});
}

} // namespace options
