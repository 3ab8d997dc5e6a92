// The given person's tail in balls, summed from its top term down and cut where the rest is
// below the precision, holds the exact binomial sum: below, near and above the mode.

#include "algorithms.h"

#include <gtest/gtest.h>

using namespace calculator;

TEST(GivenPerson, ALongTailInBallsHoldsTheExactValue)
{
    const std::vector<Reach> one {{Rational(Integer(1)), Integer(1), Integer(365)}};
    for (const ulong k : {2001UL}) {
        const auto column = makeGivenPerson(one, k);
        const double mode = double(k - 1) * 365;
        for (const double n : {double(k), mode - 20000, mode, mode * 1.1}) {
            const Integer people {static_cast<ulong>(n)};
            const Rational exact = column->exact(people);
            for (const slong prec : {64L, 256L}) {
                const Ball ball = column->enclose(people, prec);
                EXPECT_TRUE(arb_contains(ball.get(), Ball::of(exact, prec + 64).get()))
                    << "K = " << k << ", " << people.toString() << " people, " << prec << " bits";
                // And tightly: the cut adds no more than the logarithms' rounding, which for
                // the log-gamma of a million is some 2^24 times the precision's.
                EXPECT_LT(mag_cmp_2exp_si(arb_radref(ball.get()), 40 - prec), 0)
                    << "K = " << k << ", " << people.toString() << " people";
            }
        }
    }
}
