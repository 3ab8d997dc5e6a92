// What the options read together refuse, and which option each fault names: the option a window
// marks, told by the fault itself rather than by its words, which a catalogue may reorder.

#include "options.h"
#include "messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Option = options::OptionReader::Option;

// No file is read: every test names a weights file that does not exist.
std::shared_ptr<const std::string> noFile(const std::string &, std::string &error)
{
    // A null text together with a filled error is how this function reports that nothing was read.
    error = "%1: no such file";
    return nullptr;
}

// Each row's options are taken one by one without complaint, so the refusal can only come from
// finish, which sees them together. The order of taking does not decide the blame: the first row
// takes Question before Target and still expects Target.
TEST(OptionFaults, NameTheOptionTheirLineNamesFirst)
{
    struct Case
    {
        // Kept in the order they are taken. An option that has no value is given an empty string.
        std::vector<std::pair<Option, std::string>> taken;
        std::optional<Option> option;
        // Only the opening words are compared. They also tell apart refusals that name the same
        // option, as "--target is", "--target finds" and "--target gives" do.
        std::string start;
    };
    const Case cases[] = {
        {{{Option::Question, "pairs"}, {Option::Target, "0.5"}}, Option::Target, "--target is"},
        {{{Option::Target, "0.5"}, {Option::People, "5"}}, Option::Target, "--target finds"},
        {{{Option::Target, "0.5"}, {Option::Digits, "3"}}, Option::Target, "--target gives"},
        {{{Option::Exact, ""}, {Option::Digits, "3"}}, Option::Exact, "--exact"},
        {{{Option::Seed, "3"}}, Option::Seed, "--seed"},
        {{{Option::Simulate, "10"}, {Option::Target, "0.5"}}, Option::Simulate, "--simulate"},
        {{{Option::Simulate, "10"}, {Option::Approximations, ""}}, Option::Simulate, "--simulate"},
        {{{Option::Within, "1"}, {Option::Model, "quarter"}}, Option::Within, "--within is"},
        {{{Option::Within, "1"}, {Option::AtLeast, "3"}}, Option::Within, "--within works"},
        {{{Option::Question, "everyone"}, {Option::AtLeast, "3"}},
         Option::Question,
         "--question everyone"},
        {{{Option::Question, "pairs"}, {Option::Approximations, ""}},
         Option::Approximations,
         "--approximations is"},
        {{{Option::Exact, ""}, {Option::Approximations, ""}},
         Option::Approximations,
         "--approximations are"},
        {{{Option::Model, "365,nowhere"}}, Option::Model, "--model: "},
        {{{Option::Model, "365,365"}}, Option::Model, "--model: "},
        {{{Option::Weights, "counts.csv"}}, Option::Weights, "--weights: "},
        {{{Option::DaysFor, "0.5"}, {Option::Model, "365"}}, Option::DaysFor, "--days-for finds"},
        {{{Option::DaysFor, "0.5"}, {Option::Question, "everyone"}},
         Option::DaysFor,
         "--days-for is"},
        {{{Option::Alphabet, "64"}}, Option::Alphabet, "--alphabet gives"},
        {{{Option::Simulate, "10"}, {Option::Rate, "5"}}, Option::Simulate, "--simulate"},
        {{{Option::Simulate, "10"}, {Option::Question, "first"}}, Option::Simulate, "--simulate"},
    };
    for (const Case &c : cases) {
        // A new reader for each row, since a reader remembers what it has taken and refuses an
        // option given twice.
        options::OptionReader reader;
        std::string words;
        for (const auto &[option, value] : c.taken) {
            // A fault here would mean the value was refused by itself, before finish could judge
            // the combination.
            EXPECT_FALSE(reader.take(option, value)) << value;
            words += value + " ";
        }
        // Held in a variable because the fault below is a pointer into it.
        auto finished = reader.finish(noFile);
        const auto *fault = std::get_if<options::OptionReader::Fault>(&finished);
        // ASSERT rather than EXPECT, as the next lines dereference the pointer, which is null when
        // finish returned settings.
        ASSERT_TRUE(fault) << "accepted: " << words;
        EXPECT_EQ(fault->option, c.option) << fault->message;
        // Searching backwards from position 0 can match only at the start, so the result is 0 for
        // a message that begins with these words and npos for any other.
        EXPECT_EQ(fault->message.rfind(c.start, 0), 0U) << fault->message;
    }
}

// These faults come from take itself or from readModels, without a call to finish.
TEST(OptionFaults, OfOneValueNameItsOption)
{
    // A value's own fault, and one given twice, name the option taken.
    options::OptionReader reader;
    const auto wrong = reader.take(Option::AtLeast, "1");
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->option, Option::AtLeast);
    EXPECT_EQ(wrong->message.rfind("--at-least", 0), 0U) << wrong->message;
    EXPECT_FALSE(reader.take(Option::Digits, "4"));
    // The first Digits was accepted just above, so this one meets a reader that already holds a
    // value.
    const auto twice = reader.take(Option::Digits, "5");
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->option, Option::Digits);
    // The models read on their own tell the list's faults from the file's.
    options::OptionReader models;
    models.take(Option::Model, "365");
    models.take(Option::Weights, "counts.csv");
    // The list holds only 365, which is a good model, so what fails is the weights file that
    // noFile cannot supply.
    const auto file = models.readModels(noFile);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->option, Option::Weights);
}

TEST(OptionValues, ARateIsPeopleASecond)
{
    // The fractions are exact and in lowest terms: 10^6 a minute is 1000000/60 = 50000/3, 20 an
    // hour is 20/3600 = 1/180, and 3 a day is 3/86400 = 1/28800. The long rows sit on either side
    // of the upper limit: 10^18 is taken and 10^18 + 1 refused.
    const struct
    {
        const char *written;
        const char *perSecond; // as a fraction, or nullptr where the rate is refused
        // The rate as shown back, with its unit shortened ("20/hour" becomes "20/h") and "/s"
        // added where none was written. Not compared for refused rows.
        const char *shown;
    } cases[] = {
        {"1000", "1000", "1000/s"},
        {"0.5/s", "1/2", "0.5/s"},
        {"10^6/min", "50000/3", "10^6/min"},
        {"20/hour", "1/180", "20/h"},
        {"3/d", "1/28800", "3/d"},
        {"1000000000000000000", "1000000000000000000", "1000000000000000000/s"},
        {"0", nullptr, ""},
        {"0.0/s", nullptr, ""},
        {"1000000000000000001", nullptr, ""},
        {"5/week", nullptr, ""},
        {"1.5.5", nullptr, ""},
        {"1.", nullptr, ""},
        {"-3", nullptr, ""},
        {"", nullptr, ""},
    };
    for (const auto &c : cases) {
        options::OptionReader reader;
        const auto fault = reader.take(Option::Rate, c.written);
        // A refused rate is settled by take alone, so there are no settings to look at.
        if (!c.perSecond) {
            EXPECT_TRUE(fault) << c.written;
            continue;
        }
        ASSERT_FALSE(fault) << c.written << ": " << fault->message;
        // A rate with no other option is enough for finish to succeed. Were it to return a fault,
        // std::get would throw and fail the test.
        const auto settings = std::get<options::Settings>(reader.finish(noFile));
        EXPECT_EQ(settings.request.rate->toString(), c.perSecond) << c.written;
        EXPECT_EQ(settings.rateText, c.shown);
    }
}

} // namespace

// Each refusal is one sentence, naming its year where it has one and its group size where it
// has one, with no gap or doubled word where either is left out.
TEST(RefusalMessages, NameTheYearAndTheSizeWhereTheyHaveThem)
{
    using Code = calculator::Refusal::Code;
    const struct
    {
        // After the code come the year and the group size, either of which may be empty, then the
        // numbers: 64 is written as the exponent in 2^64, while 5e6 and 1e6 are written out in
        // plain digits.
        calculator::Refusal refusal;
        const char *says;
    } cases[] = {
        {calculator::Refusal(Code::Undecidable, "quarter", "23"),
         "the value at 23 people in quarter is too close to the target or to a rounding tie to "
         "decide"},
        {calculator::Refusal(Code::Undecidable, "", "23"),
         "the value at 23 people is too close to the target or to a rounding tie to decide"},
        {calculator::Refusal(Code::Undecidable, "quarter"),
         "the value in quarter is too close to the target or to a rounding tie to decide"},
        {calculator::Refusal(Code::NoGroupReaches, "365", "", 64),
         "no group of up to 2^64 people in 365 reaches the target"},
        {calculator::Refusal(Code::NoGroupReaches, "", "1000"),
         "no group of up to 1000 people reaches the target"},
        {calculator::Refusal(Code::TooManyTerms, "weights", "", 5e6, 1e6),
         "everyone sharing in weights takes 5000000 terms to compute, where 1000000 are allowed: "
         "the year has too many different weights of day"},
        {calculator::Refusal(Code::TooMuchMemory), "the numbers are too large to compute exactly"},
        {calculator::Refusal(Code::TooMuchMemory, "gregorian"),
         "the numbers in gregorian are too large to compute exactly"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(options::describe(c.refusal), c.says);
}
