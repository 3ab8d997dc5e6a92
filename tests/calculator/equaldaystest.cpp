// Three or more sharing in a year of equal days, of any length: the exact fractions against
// counts made another way (GMP's own fractions), and the values of a pass in balls, where the
// exact ones would not fit, against those fractions rounded.

#include "calculator.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

using namespace calculator;

namespace {

Request requestFor(const std::string &days, ulong k, long first, long last)
{
    Request request;
    request.atLeast = k;
    request.models.push_back(std::get<Model>(parseModel(days)));
    request.firstPeople = Integer(first);
    request.lastPeople = Integer(last);
    return request;
}

mpz_class daysOf(const std::string &days)
{
    const std::size_t caret = days.find('^');
    if (caret == std::string::npos)
        return mpz_class(days);
    mpz_class value;
    mpz_ui_pow_ui(value.get_mpz_t(), std::stoul(days.substr(0, caret)),
                  std::stoul(days.substr(caret + 1)));
    return value;
}

// The chance that some day holds 3 of n people: the placements with none are j pairs and n - 2j
// lone people, n! / (2^j j! (n - 2j)!) ways to group them, on distinct days.
mpq_class threeSharing(const mpz_class &days, ulong n)
{
    mpz_class none;
    for (ulong pairs = 0; 2 * pairs <= n; ++pairs) {
        mpz_class groupings;
        mpz_fac_ui(groupings.get_mpz_t(), n);
        mpz_class below;
        mpz_fac_ui(below.get_mpz_t(), pairs);
        below <<= pairs;
        mpz_class singles;
        mpz_fac_ui(singles.get_mpz_t(), n - 2 * pairs);
        groupings /= below * singles;
        mpz_class onDays = 1; // D (D - 1) ... over the n - j groups
        for (ulong i = 0; i < n - pairs; ++i)
            onDays *= days - i;
        if (days < n - pairs)
            onDays = 0;
        none += groupings * onDays;
    }
    mpz_class all;
    mpz_pow_ui(all.get_mpz_t(), days.get_mpz_t(), n);
    mpq_class chance(all - none, all);
    chance.canonicalize();
    return chance;
}

// The chance that some day holds K of n people, n! [x^n] (sum_{j<K} x^j/j!)^D / D^n, the power
// taken by squaring in fractions, truncated after x^n.
mpq_class kSharing(const mpz_class &days, ulong k, ulong n)
{
    using Series = std::vector<mpq_class>;
    const auto times = [n](const Series &a, const Series &b) {
        Series product(n + 1);
        for (ulong i = 0; i <= n; ++i)
            for (ulong j = 0; i + j <= n; ++j)
                product[i + j] += a[i] * b[j];
        return product;
    };
    Series day(n + 1);
    mpz_class factorial = 1;
    for (ulong j = 0; j < k && j <= n; ++j) {
        if (j > 0)
            factorial *= j;
        day[j] = mpq_class(1, factorial);
    }
    Series power(n + 1);
    power[0] = 1;
    for (long bit = long(mpz_sizeinbase(days.get_mpz_t(), 2)) - 1; bit >= 0; --bit) {
        power = times(power, power);
        if (mpz_tstbit(days.get_mpz_t(), bit))
            power = times(power, day);
    }
    mpz_class nFactorial;
    mpz_fac_ui(nFactorial.get_mpz_t(), n);
    mpz_class all;
    mpz_pow_ui(all.get_mpz_t(), days.get_mpz_t(), n);
    mpq_class chance = 1 - power[n] * nFactorial / all;
    chance.canonicalize();
    return chance;
}

// Returns x (0 <= x <= 1) rounded to six decimals, a tie to the even digit.
std::string sixDecimals(const mpq_class &x)
{
    const mpq_class scaled = x * 1000000;
    mpz_class whole = scaled.get_num() / scaled.get_den();
    const mpq_class rest = scaled - whole;
    if (rest > mpq_class(1, 2) || (rest == mpq_class(1, 2) && mpz_odd_p(whole.get_mpz_t())))
        ++whole;
    std::string digits = whole.get_str();
    digits.insert(0, 7 - std::min<std::size_t>(7, digits.size()), '0');
    return digits.substr(0, digits.size() - 6) + "." + digits.substr(digits.size() - 6);
}

TEST(EqualDays, ExactFractionsInYearsOfAnyLength)
{
    for (const std::string days : {"5", "365", "2^32", "2^40", "2^64", "2^256"}) {
        for (const ulong n : {0UL, 1UL, 2UL, 3UL, 4UL, 11UL, 60UL}) {
            Request request = requestFor(days, 3, long(n), long(n));
            request.exact = true;
            EXPECT_EQ(*evaluate(request).rows.at(0).at(1), threeSharing(daysOf(days), n).get_str())
                << days << ", " << n << " people";
        }
    }
    for (const std::string days : {"1000", "2^64"}) {
        for (const ulong k : {4UL, 6UL}) {
            Request request = requestFor(days, k, 0, 14);
            request.exact = true;
            const Table table = evaluate(request);
            for (ulong n = 0; n <= 14; ++n)
                EXPECT_EQ(*table.rows.at(n).at(1), kSharing(daysOf(days), k, n).get_str())
                    << days << ", K = " << k << ", " << n << " people";
        }
    }
}

// No one of n people alone in d equally likely days, counted independently of the calculator's
// inclusion and exclusion: the partitions of the group into k blocks of two or more (associated
// Stirling numbers, S(n, k) = k S(n - 1, k) + (n - 1) S(n - 2, k - 1)), placed on k distinct days.
mpq_class nobodyAlone(const mpz_class &days, ulong n)
{
    std::vector<std::vector<mpz_class>> blocks(n + 1, std::vector<mpz_class>(n + 1));
    blocks[0][0] = 1;
    for (ulong m = 1; m <= n; ++m) {
        for (ulong k = 1; k <= m; ++k) {
            blocks[m][k] = k * blocks[m - 1][k];
            if (m >= 2)
                blocks[m][k] += (m - 1) * blocks[m - 2][k - 1];
        }
    }
    mpz_class ways;
    mpz_class placed = 1; // d (d - 1) ... (d - k + 1)
    for (ulong k = 0; k <= n; ++k) {
        ways += placed * blocks[n][k];
        placed *= days - k;
    }
    mpz_class all;
    mpz_pow_ui(all.get_mpz_t(), days.get_mpz_t(), n);
    mpq_class value(ways, all);
    value.canonicalize();
    return value;
}

TEST(EqualDays, EveryoneSharesInYearsOfAnyLength)
{
    // A short sum for a small group however many days: beyond 2^40 days too, where the days
    // cannot be listed one by one.
    for (const std::string days : {"5", "365", "2^40", "2^41", "2^64", "2^256"}) {
        Request request = requestFor(days, 2, 0, 12);
        request.question = Question::Everyone;
        request.exact = true;
        const Table table = evaluate(request);
        for (ulong n = 0; n <= 12; ++n)
            EXPECT_EQ(*table.rows.at(n).at(1), nobodyAlone(daysOf(days), n).get_str())
                << days << ", " << n << " people";
    }
    // Its digits too, and a search over so many days is refused at once for its time.
    Request digits = requestFor("2^64", 2, 200, 200);
    digits.question = Question::Everyone;
    digits.digits = 1000;
    EXPECT_EQ(evaluate(digits).rows.at(0).at(1)->substr(0, 12), "0.0000000000");
    Request search = requestFor("2^64", 2, 0, 0);
    search.question = Question::Everyone;
    search.target = Rational(Integer(1), Integer(2));
    try {
        evaluate(search);
        ADD_FAILURE() << "a search over 2^64 days was answered";
    } catch (const Refusal &refusal) {
        EXPECT_EQ(refusal.code(), Refusal::Code::TooSlow);
        EXPECT_GT(refusal.needed(), refusal.allowed());
    }
}

TEST(EqualDays, APassInBallsGivesTheRoundedFractions)
{
    // With room for few exact values, the rows come from the recurrence in balls.
    Limits narrow;
    narrow.bits = 4000;
    for (const std::string days : {"2^20", "2^64"}) {
        const Table table = evaluate(requestFor(days, 3, 1, 400), narrow);
        ASSERT_EQ(table.rows.size(), 400U);
        for (const ulong n : {1UL, 2UL, 3UL, 50UL, 200UL, 399UL, 400UL})
            EXPECT_EQ(*table.rows.at(n - 1).at(1), sixDecimals(threeSharing(daysOf(days), n)))
                << days << ", " << n << " people";
    }
}

TEST(EqualDays, GroupsTooLargeToHoldExactlyAgreeWithTheSearches)
{
    // The groups the searches find (26830 for K = 100 in 365 days, by the series in balls; the
    // others by the recurrence) straddle one half in the tables, whose values come from a pass,
    // as the counts of placements would not fit.
    const struct
    {
        const char *days;
        ulong k;
        long group;
    } cases[] = {{"365", 100, 26830}, {"1000000", 3, 16147}, {"100000", 5, 25248}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.days);
        Request search = requestFor(c.days, c.k, 0, 0);
        search.target = Rational(Integer(1), Integer(2));
        EXPECT_EQ(*evaluate(search).rows.at(0).at(1), std::to_string(c.group));
        const Table values = evaluate(requestFor(c.days, c.k, c.group - 1, c.group));
        EXPECT_LT(*values.rows.at(0).at(1), "0.500000");
        EXPECT_GE(*values.rows.at(1).at(1), "0.500000");
    }
}

} // namespace
