// The computed series against exact rational arithmetic, and the way the rows are handed over.

#include "sharedbirthdaytable.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

using namespace birthday;

namespace {

std::vector<TSharedBirthdayRow> computedRows()
{
    std::vector<TSharedBirthdayRow> rows;
    ComputeSharedBirthdayRows([&](const TSharedBirthdayRow &row) { rows.push_back(row); });
    return rows;
}

struct ExactRow
{
    int people;
    mpq_class noLeap;
    mpq_class leap;
};

// Counts outcomes directly instead of following the program's recurrence: in a year of 1461
// quarter-days each ordinary day weighs 4 and February 29 weighs 1, so of 1461^n weighted outcomes
// the all-different ones number 4^n (365)_n with nobody on February 29, and n 4^(n-1) (365)_(n-1)
// with exactly one person on it, (m)_k being the falling factorial m (m-1) ... (m-k+1).
std::vector<ExactRow> exactRows()
{
    std::vector<ExactRow> rows;
    for (int n = 2; n <= 100; ++n) {
        mpz_class fallingNMinus1 = 1;
        for (int k = 0; k < n - 1; ++k)
            fallingNMinus1 *= 365 - k;
        const mpz_class fallingN = fallingNMinus1 * (366 - n);
        mpz_class power365, power1461, power4, power4Less;
        mpz_ui_pow_ui(power365.get_mpz_t(), 365, n);
        mpz_ui_pow_ui(power1461.get_mpz_t(), 1461, n);
        mpz_ui_pow_ui(power4.get_mpz_t(), 4, n);
        mpz_ui_pow_ui(power4Less.get_mpz_t(), 4, n - 1);

        mpq_class noLeapAllDifferent(fallingN, power365);
        mpq_class leapAllDifferent(power4 * fallingN + n * power4Less * fallingNMinus1, power1461);
        noLeapAllDifferent.canonicalize();
        leapAllDifferent.canonicalize();
        rows.push_back({n, 1 - noLeapAllDifferent, 1 - leapAllDifferent});
    }
    return rows;
}

mpq_class exactValueOf(Extended value)
{
    int exponent = 0;
    const Extended fraction = std::frexp(value, &exponent); // value = fraction * 2^exponent
    // Any significand of up to 64 bits becomes a whole number without rounding.
    const auto significand = static_cast<unsigned long long>(std::ldexp(fraction, 64));
    mpq_class exact(mpz_class(std::to_string(significand)), mpz_class(1) << (64 - exponent));
    exact.canonicalize();
    return exact;
}

// The exactly rounded six-decimal text of p, from 0 to 1, as "d.dddddd".
std::string roundedToSixDecimals(const mpq_class &p)
{
    const mpq_class scaled = p * 1000000 + mpq_class(1, 2);
    const mpz_class rounded = scaled.get_num() / scaled.get_den(); // floor, as p >= 0
    std::string digits = rounded.get_str();
    digits.insert(0, 7 - std::min<std::size_t>(7, digits.size()), '0');
    return digits.substr(0, digits.size() - 6) + "." + digits.substr(digits.size() - 6);
}

// Distance, in units of the sixth decimal, from p to the nearest point halfway between two
// six-decimal values.
mpq_class distanceToRoundingMidpoint(const mpq_class &p)
{
    const mpq_class scaled = p * 1000000;
    const mpz_class whole = scaled.get_num() / scaled.get_den();
    return abs(scaled - whole - mpq_class(1, 2));
}

} // namespace

TEST(SharedBirthdaySeries, EveryPrintedFigureIsTheExactlyRoundedValue)
{
    const std::vector<TSharedBirthdayRow> rows = computedRows();
    const std::vector<ExactRow> exact = exactRows();
    ASSERT_EQ(rows.size(), exact.size());

    // Far looser than the arithmetic's real error, far tighter than any slip in a formula.
    const mpq_class tolerance = exactValueOf(1000 * std::numeric_limits<Extended>::epsilon());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("people = " + std::to_string(exact[i].people));
        ASSERT_EQ(rows[i].people, exact[i].people);

        EXPECT_LT(abs(exactValueOf(rows[i].noLeapProbability) - exact[i].noLeap), tolerance);
        EXPECT_LT(abs(exactValueOf(rows[i].leapProbability) - exact[i].leap), tolerance);

        // The printed digits may not depend on how a formatter breaks ties, nor on the arithmetic.
        EXPECT_GE(distanceToRoundingMidpoint(exact[i].noLeap), mpq_class(5, 1000));
        EXPECT_GE(distanceToRoundingMidpoint(exact[i].leap), mpq_class(5, 1000));

        const std::string line = FormatSharedBirthdayRow(rows[i], '.');
        EXPECT_EQ(line.substr(10, 8), roundedToSixDecimals(exact[i].noLeap));
        EXPECT_EQ(line.substr(22, 8), roundedToSixDecimals(exact[i].leap));
    }
}

TEST(SharedBirthdaySeries, AgreesWithTheKnownFactsOfTheProblem)
{
    const std::vector<TSharedBirthdayRow> rows = computedRows();
    auto smallestGroupAbove = [&](Extended threshold) {
        for (const TSharedBirthdayRow &row : rows) {
            if (row.noLeapProbability > threshold && row.leapProbability > threshold)
                return row.people;
        }
        return 0;
    };
    EXPECT_EQ(smallestGroupAbove(0.5), 23);
    EXPECT_EQ(smallestGroupAbove(0.9), 41);
    EXPECT_EQ(smallestGroupAbove(0.99), 57);

    std::set<int> printedAlike;
    for (const TSharedBirthdayRow &row : rows) {
        // February 29 is a rarely chosen extra day, so a shared birthday is a little less likely.
        EXPECT_LT(row.leapProbability, row.noLeapProbability) << "people = " << row.people;
        EXPECT_LT(row.noLeapProbability, 1) << "people = " << row.people;
        const std::string line = FormatSharedBirthdayRow(row, '.');
        if (line.substr(10, 8) == line.substr(22, 8))
            printedAlike.insert(row.people);
    }
    const std::set<int> expected {85, 87, 88, 89, 90, 91, 93, 94, 95, 96, 97, 98, 99, 100};
    EXPECT_EQ(printedAlike, expected);
}

TEST(SharedBirthdaySeries, EveryCallStartsAfreshAndYieldsTheSameRows)
{
    const std::vector<TSharedBirthdayRow> first = computedRows();
    const std::vector<TSharedBirthdayRow> second = computedRows();
    ASSERT_EQ(first.size(), std::size_t(kRowCount));
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].people, int(kFirstGroupSize + i));
        EXPECT_EQ(second[i].people, first[i].people);
        EXPECT_EQ(second[i].noLeapProbability, first[i].noLeapProbability);
        EXPECT_EQ(second[i].leapProbability, first[i].leapProbability);
    }
}

TEST(SharedBirthdaySeries, AnExceptionFromTheSinkEndsTheRowsAndReachesTheCaller)
{
    // A consumer that gives up at the fifth row gets no sixth.
    int calls = 0;
    auto stopAtFive = [&](const TSharedBirthdayRow &row) {
        ++calls;
        if (row.people == 6)
            throw std::runtime_error("enough");
    };
    EXPECT_THROW(ComputeSharedBirthdayRows(stopAtFive), std::runtime_error);
    EXPECT_EQ(calls, 5);
}
