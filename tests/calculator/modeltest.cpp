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
    if (const auto *error = std::get_if<WeightsError>(&parsed))
        return "line " + std::to_string(error->line) + ": " + std::to_string(int(error->code));
    std::string text;
    for (const DayGroup &group : std::get<Model>(parsed).groups)
        text +=
            (text.empty() ? "" : " ") + group.weight.toString() + "x" + std::to_string(group.days);
    return text;
}

TEST(WeightsFile, TakesEitherFormWithOrWithoutAHeader)
{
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
    const auto days = [](const char *name) {
        return std::get<Model>(parseModel(name)).dayCount().toString();
    };
    EXPECT_EQ(days("365"), "365");
    EXPECT_EQ(days("2^64"), "18446744073709551616");
    EXPECT_EQ(days("quarter"), "366");
    EXPECT_EQ(days("us-births"), "366");
    EXPECT_EQ(std::get<Model>(parseModel("quarter")).totalWeight().toString(), "1461");
    EXPECT_EQ(std::get<Model>(parseModel("gregorian")).totalWeight().toString(), "146097");
    EXPECT_EQ(std::get<Model>(parseModel("us-births")).totalWeight().toString(), "62187024");
    for (const char *bad : {"", "0", "01", "-1", "2^", "2^257", "2^08", "1e3", "Quarter", "365 "})
        EXPECT_TRUE(std::holds_alternative<ModelError>(parseModel(bad))) << bad;
    EXPECT_TRUE(std::holds_alternative<Model>(parseModel(
        "115792089237316195423570985008687907853269984665640564039457584007913129639936")));
    EXPECT_TRUE(std::holds_alternative<ModelError>(parseModel(
        "115792089237316195423570985008687907853269984665640564039457584007913129639937")));
}

} // namespace
