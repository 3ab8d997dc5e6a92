// The text of the table: its header, the layout of a row line, and the whole 103-line text.

#include "sharedbirthdaytable.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace birthday;

namespace {

// Splits at line feeds and drops them. Text that ends with a line break yields no extra entry
// ("a\n" and "a" both give one line), a blank line stays as an empty string, and an empty text
// gives an empty list.
std::vector<std::string> splitLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST(TableText, HeaderSpellsTheColumnTitles)
{
    ASSERT_EQ(TableHeaderLines.size(), 4u);
    EXPECT_EQ(TableHeaderLines[0], " #      Prob. of shared b'days");
    // The title part is 8 characters wide, so 8 + 24 asterisks make the 32 checked below.
    EXPECT_EQ(TableHeaderLines[1], " of     " + std::string(24, '*'));
    EXPECT_EQ(TableHeaderLines[2], "people   No Leap Yr    Leap Year");
    EXPECT_EQ(TableHeaderLines[3], "");
    EXPECT_EQ(TableHeaderLines[0].size(), 30u);
    EXPECT_EQ(TableHeaderLines[1].size(), 32u);
    EXPECT_EQ(TableHeaderLines[2].size(), 32u);
}

struct SampleRow
{
    int people;
    const char *line;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of SampleRow. Without it a failure would print the raw bytes of the struct, pointer included.
void PrintTo(const SampleRow &sample, std::ostream *os)
{
    *os << sample.people << " people";
}

class TableTextSampleRow : public testing::TestWithParam<SampleRow>
{ };

// Figures worked out independently of this program, with the spacing of the layout.
const SampleRow kSampleRows[] = {
    {2, "   2      0.002740    0.002736"},  {3, "   3      0.008204    0.008194"},
    {10, "  10      0.116948    0.116815"}, {22, "  22      0.475695    0.475276"},
    {23, "  23      0.507297    0.506865"}, {41, "  41      0.903152    0.902863"},
    {57, "  57      0.990122    0.990062"}, {98, "  98      0.999999    0.999999"},
    {99, "  99      1.000000    1.000000"}, {100, " 100      1.000000    1.000000"},
};

TEST_P(TableTextSampleRow, StandsInTheTableAsWorkedOut)
{
    const SampleRow sample = GetParam();
    const std::vector<std::string> lines = splitLines(tableText('.'));
    // Has to stop the test, as the next line indexes without a check: 100 people uses index 102,
    // the last one.
    ASSERT_EQ(lines.size(), 103u);
    // The rows follow the four header lines and start at 2 people, so 23 people stand at index 4 +
    // 23 - 2 = 25.
    EXPECT_EQ(lines[4 + sample.people - kFirstGroupSize], sample.line);
}

// The group size names each test, so a second sample with the same size would clash with the
// first.
INSTANTIATE_TEST_SUITE_P(KnownRows, TableTextSampleRow, testing::ValuesIn(kSampleRows),
                         [](const auto &info) { return std::to_string(info.param.people); });

TEST(TableText, WholeTextIsHeaderThenOneThirtyCharacterLinePerGroupSize)
{
    const std::string text = tableText('.');
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find('\r'), std::string::npos);

    const std::vector<std::string> lines = splitLines(text);
    ASSERT_EQ(lines.size(), 103u);
    for (std::size_t i = 0; i < TableHeaderLines.size(); ++i)
        EXPECT_EQ(lines[i], TableHeaderLines[i]);

    std::vector<std::string> rowLines;
    // Computes the rows a second time, to tie each line of the whole text to what the row
    // formatter makes of the same row.
    ComputeSharedBirthdayRows([&](const TSharedBirthdayRow &row) {
        rowLines.push_back(FormatSharedBirthdayRow(row, '.'));
    });
    ASSERT_EQ(rowLines.size(), 99u);
    for (std::size_t i = 0; i < rowLines.size(); ++i) {
        const std::string &line = lines[4 + i];
        SCOPED_TRACE(line);
        EXPECT_EQ(line, rowLines[i]);
        // 4 for the group size, 6 blanks, 8 for a figure, 4 blanks and 8 for the other figure make
        // 30. The substr() calls below rely on this length.
        ASSERT_EQ(line.size(), 30u);
        EXPECT_EQ(std::stoi(line.substr(0, 4)), int(kFirstGroupSize + i));
        EXPECT_EQ(line.substr(4, 6), std::string(6, ' '));
        EXPECT_EQ(line.substr(18, 4), std::string(4, ' '));
        // The figures start at 4 + 6 = 10 and at 10 + 8 + 4 = 22.
        for (const std::size_t field : {10u, 22u}) {
            const std::string figure = line.substr(field, 8);
            EXPECT_TRUE(figure[0] == '0' || figure[0] == '1') << figure;
            EXPECT_EQ(figure[1], '.');
            EXPECT_EQ(figure.find_first_not_of("0123456789", 2), std::string::npos) << figure;
        }
    }
}

TEST(TableText, DecimalSeparatorReplacesThePointAndNothingElse)
{
    const std::vector<std::string> pointLines = splitLines(tableText('.'));
    for (const char separator : {',', '\'', '.'}) {
        SCOPED_TRACE(std::string("separator ") + separator);
        const std::vector<std::string> lines = splitLines(tableText(separator));
        ASSERT_EQ(lines.size(), pointLines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string expected = pointLines[i];
            // The header lines must stay as they are, even the full stop in "Prob.". The fourth is
            // empty, so it has no position 11 to write to.
            if (i >= 4) {
                // One digit stands before the separator: 10 + 1 = 11 and 22 + 1 = 23.
                expected[11] = separator;
                expected[23] = separator;
            }
            EXPECT_EQ(lines[i], expected);
        }
    }
}

struct OddRow
{
    const char *name;
    TSharedBirthdayRow row;
};

void PrintTo(const OddRow &odd, std::ostream *os)
{
    *os << odd.name;
}

class TableTextOddRow : public testing::TestWithParam<OddRow>
{ };

// Rows the series never yields: the line must still be what printf's "%4d      %8.6f    %8.6f"
// makes of them, so that nothing is cut or misaligned silently.
const OddRow kOddRows[] = {
    {"zero_and_one", {0, 0.0L, 1.0L}},
    {"smallest_values", {0, std::numeric_limits<Extended>::denorm_min(), 0.0000004999999L}},
    {"exact_ties_go_to_even", {8, 0.0078125L, 0.0234375L}},
    {"just_below_rounding_up", {7, 0.99999949999L, 0.00000049999L}},
    {"just_above_rounding_up", {7, 0.99999950001L, 0.00000050001L}},
    {"five_digit_group", {12345, 0.5L, 0.25L}},
    {"negative_values", {-3, -0.125L, -0.0000001L}},
    {"larger_than_one", {1, 12.5L, 123456.0000005L}},
    {"infinity", {1, INFINITY, -INFINITY}},
};

// Takes the expected line from snprintf itself and compares it whole, since a width in the format
// is a minimum: 12345 takes five places and shifts the columns. Exact ties go to the even digit,
// so 0.0078125 becomes 0.007812 and 0.0234375 becomes 0.023438.
TEST_P(TableTextOddRow, FormatsAsPrintfWould)
{
    const TSharedBirthdayRow row = GetParam().row;
    // A null locale only asks for the current one. The returned text may be overwritten by the
    // next setlocale() call, so it is copied first.
    const char *saved = std::setlocale(LC_NUMERIC, nullptr);
    const std::string savedLocale = saved ? saved : "C";
    std::setlocale(LC_NUMERIC, "C");
    char expected[128];
    // %Lf demands a long double, which the casts supply whatever type Extended stands for.
    std::snprintf(expected, sizeof expected, "%4d      %8.6Lf    %8.6Lf", row.people,
                  static_cast<long double>(row.noLeapProbability),
                  static_cast<long double>(row.leapProbability));
    // Put back before the formatter runs, so that it works under the locale the test started with.
    std::setlocale(LC_NUMERIC, savedLocale.c_str());
    EXPECT_EQ(FormatSharedBirthdayRow(row, '.'), expected);
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, TableTextOddRow, testing::ValuesIn(kOddRows),
                         [](const auto &info) { return std::string(info.param.name); });
