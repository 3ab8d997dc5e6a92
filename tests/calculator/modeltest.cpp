// The years the calculator reads: model names and weights files.

#include "model.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

using namespace calculator;

namespace {

// Returns the model's groups as "weight x days" pairs, or the error as "line N: code".
std::string describe(const std::variant<Model, WeightsError> &parsed)
{
    // An error becomes text as well, so a file refused by mistake shows its line and code in the
    // failed comparison instead of throwing from std::get.
    if (const auto *error = std::get_if<WeightsError>(&parsed))
        return "line " + std::to_string(error->line) + ": " + std::to_string(int(error->code));
    std::string text;
    // Groups are written in the order the model holds them, so the comparison checks their order
    // as well as their contents.
    for (const DayGroup &group : std::get<Model>(parsed).groups)
        text +=
            (text.empty() ? "" : " ") + group.weight.toString() + "x" + std::to_string(group.days);
    return text;
}

TEST(WeightsFile, TakesEitherFormWithOrWithoutAHeader)
{
    // Days of equal weight merge into one group, and groups come by increasing weight whatever the
    // order of the lines: 4, 4, 4, 1 gives "1x1 4x3", and the 29 February written first with
    // weight 1 comes before the 4 because it is lighter.
    const struct
    {
        const char *text;
        const char *groups;
    } cases[] = {
        {"month,day,births\n1,1,5\n1,2,7\n", "5x1 7x1"},
        {"1,1,5\n1,2,7", "5x1 7x1"}, // no header, no final line break
        {"Month , Day , Births\r\n 2 , 29 , 1 \r\n1,1,4\r\n", "1x1 4x1"},
        {"4\n4\n\n4\n1\n", "1x1 4x3"}, // an empty line is skipped
        {"0\n3\n", "3x1"}, // a day without births holds no birthday
    };
    for (const auto &c : cases)
        EXPECT_EQ(describe(parseWeights(c.text, "weights")), c.groups) << c.text;
}

TEST(Models, NamesGiveTheirYears)
{
    // Counts are compared as text because 2^64 is already one more than a 64-bit word can hold.
    const auto days = [](const char *name) {
        return std::get<Model>(parseModel(name)).dayCount().toString();
    };
    EXPECT_EQ(days("365"), "365");
    EXPECT_EQ(days("2^64"), "18446744073709551616");
    EXPECT_EQ(days("quarter"), "366");
    EXPECT_EQ(days("us-births"), "366");
    // Four years of 365 days and one leap day make 4 * 365 + 1 = 1461; the 400-year Gregorian
    // cycle has 97 leap days, so 400 * 365 + 97 = 146097.
    EXPECT_EQ(std::get<Model>(parseModel("quarter")).totalWeight().toString(), "1461");
    EXPECT_EQ(std::get<Model>(parseModel("gregorian")).totalWeight().toString(), "146097");
    EXPECT_EQ(std::get<Model>(parseModel("us-births")).totalWeight().toString(), "62187024");
    // This is 2^256 written out, the largest size accepted; the same number plus one is among the
    // refused entries below.
    EXPECT_TRUE(std::holds_alternative<Model>(parseModel(
        "115792089237316195423570985008687907853269984665640564039457584007913129639936")));
}

TEST(Models, SpacesAsWrittenAreTheirIntegers)
{
    // Each size against the integer written out, and the column named as the entry is written.
    const struct
    {
        const char *entry;
        const char *days;
    } cases[] = {
        {"0365", "365"},
        {"2^0", "1"},
        {"2^08", "256"},
        {"62^22", "2707803647802660400290261537185326956544"},
        {"16^32", "340282366920938463463374607431768211456"},
        {"36^8", "2821109907456"},
        {"10^6", "1000000"},
        {"1^1000", "1"},
        {"2^256", "115792089237316195423570985008687907853269984665640564039457584007913129639936"},
        {"52!", "80658175170943878571660636856403766975289505440883277824000000000000"},
        {"57!", "40526919504877216755680601905432322134980384796226602145184481280000000000000"},
        {"0!", "1"},
        {"000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
         "1"},
    };
    for (const auto &c : cases) {
        const auto parsed = parseModel(c.entry);
        // An ASSERT, since the std::get that follows would throw if the entry had been refused.
        ASSERT_TRUE(std::holds_alternative<Model>(parsed)) << c.entry;
        const Model &model = std::get<Model>(parsed);
        EXPECT_EQ(model.days.toString(), c.days) << c.entry;
        // The name keeps the entry's own spelling: "0365" has 365 days but is not renamed "365".
        EXPECT_EQ(model.name, c.entry);
    }
}

TEST(Models, BadWordsSayWhy)
{
    // Names are case-sensitive and a trailing space is not trimmed. The size limit is 2^256, about
    // 1.16e77: 3^162 is the first power of three above it, and 58! is the first factorial above
    // it, with a code of its own. An exponent of nought is refused for 62^0, though 2^0 is
    // accepted above as one day.
    const struct
    {
        const char *entry;
        ModelError why;
    } cases[] = {
        {"", ModelError::Unknown},
        {"-1", ModelError::Unknown},
        {"2^", ModelError::Unknown},
        {"^5", ModelError::Unknown},
        {"1e3", ModelError::Unknown},
        {"Quarter", ModelError::Unknown},
        {"365 ", ModelError::Unknown},
        {"5!!", ModelError::Unknown},
        {"62^^2", ModelError::Unknown},
        {"2^3^2", ModelError::Unknown},
        {"!", ModelError::Unknown},
        {"0", ModelError::NoDays},
        {"00", ModelError::NoDays},
        {"0^5", ModelError::NoDays},
        {"62^0", ModelError::NoLength},
        {"2^257", ModelError::TooLarge},
        {"3^162", ModelError::TooLarge},
        {"10^1000", ModelError::TooLarge},
        {"115792089237316195423570985008687907853269984665640564039457584007913129639937",
         ModelError::TooLarge},
        {"58!", ModelError::TooLargeFactorial},
        {"1000!", ModelError::TooLargeFactorial},
    };
    for (const auto &c : cases) {
        const auto parsed = parseModel(c.entry);
        // Stops at an entry that was wrongly accepted, naming it, before std::get asks for an
        // error the variant does not hold.
        ASSERT_TRUE(std::holds_alternative<ModelError>(parsed)) << c.entry;
        EXPECT_EQ(std::get<ModelError>(parsed), c.why) << c.entry;
    }
}

} // namespace
