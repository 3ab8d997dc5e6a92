#include "polynomialproduct.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace calculator {

namespace {

// Below this size, the exact product serves a search best.
constexpr double kSmallProductBits = double(1 << 26);

} // namespace

Estimate PolynomialProduct::searchEstimate(const Rational &target, const Budget &budget) const
{
    // The series as far as the search starts it, and a quarter more for the times it grows.
    const double length = std::min(mostWithoutCertainty().toDouble() + 1, searchLength(target));
    double seconds = 1.25 *
        seriesSeconds(m_year, length, kSearchPrecision, kSearchPrecision - kBitsBeyondDigits);
    if (const auto circle = circleSeconds())
        seconds = std::min(seconds, *circle);
    const double allowed = std::chrono::duration<double>(budget.limits().time).count();
    if (mostWithoutCertainty().bits() > 40 || seconds > allowed)
        throw Refusal(Refusal::Code::TooSlow, {}, "a search", seconds, allowed);
    return {seconds, 0};
}

Integer PolynomialProduct::smallestGroupReaching(const Rational &target, const Budget &budget)
{
    const Integer certain = *certainAt();
    if (prepareBits(certain) <= kSmallProductBits) {
        // A small product is quicker made exactly than any series in balls: as far as the
        // search's first length, which mostly reaches the target, and twice as far each time
        // it does not.
        const double guess = std::min(searchLength(target), certain.toDouble());
        Integer high = std::min(certain, Integer(ulong(guess)));
        prepare(high, budget);
        while (high < certain && compare(exact(high), target) < 0) {
            high = std::min(certain, high + high);
            prepare(high, budget);
        }
        Integer low(0);
        while (high - low > Integer(1)) {
            Integer middle;
            fmpz_add(get(middle), get(low), get(high));
            fmpz_fdiv_q_2exp(get(middle), get(middle), 1);
            (compare(exact(middle), target) >= 0 ? high : low) = middle;
        }
        return high;
    }
    const double guess = searchLength(target);
    if (const auto circle = circleSeconds();
        circle && *circle < seriesSeconds(m_year, std::min(guess, certain.toDouble()),
                                          kSearchPrecision, kSearchPrecision - kBitsBeyondDigits))
        return circleSearch(target, budget);
    ulong low = 0; // does not reach it
    ulong length = std::min(ulong(std::min(guess, 1e12)), certain.toUnsigned());
    slong prec = kSearchPrecision;
    while (true) {
        m_series = productSeries(m_year, length, prec, prec - kBitsBeyondDigits, budget);
        m_seriesLength = length;
        if (decide(length - 1, target, prec, budget))
            break;
        low = length - 1;
        if (Integer(length) >= certain)
            return certain;
        length = std::min<ulong>(length + length / 4, certain.toUnsigned());
    }
    ulong high = length - 1;
    while (high - low > 1) {
        const ulong middle = low + (high - low) / 2;
        (decide(middle, target, prec, budget) ? high : low) = middle;
        budget.poll();
    }
    return Integer(high);
}

bool PolynomialProduct::decide(ulong n, const Rational &target, slong &prec, const Budget &budget)
{
    while (true) {
        Ball none;
        arb_poly_get_coeff_arb(none.get(), m_series.get(), slong(n));
        Ball factorialOfN;
        arb_fac_ui(factorialOfN.get(), n, prec);
        arb_mul(none.get(), none.get(), factorialOfN.get(), prec);
        if (const auto decided = atLeast(oneMinus(none, prec), target, prec))
            return *decided;
        if (2 * prec > kMostPrecision)
            break;
        prec *= 2;
        m_series = productSeries(m_year, m_seriesLength, prec, prec - kBitsBeyondDigits, budget);
    }
    return decideExactly(n, target, budget);
}

bool PolynomialProduct::decideExactly(ulong n, const Rational &target, const Budget &budget)
{
    const Integer people(n);
    if (prepareBits(people) > budget.limits().bits)
        throw Refusal(Refusal::Code::Undecidable, {}, people.toString());
    prepare(people, budget);
    return compare(exact(people), target) >= 0;
}

// The estimated seconds of a search on the circle: the coefficients made about the estimate,
// and a quarter more for the times the group lies beyond their reach and they are made again.
std::optional<double> PolynomialProduct::circleSeconds() const
{
    const auto once = CircleCoefficients::seconds(m_year, kCirclePrecision);
    if (!once)
        return std::nullopt;
    return 1.25 * *once;
}

Integer PolynomialProduct::circleSearch(const Rational &target, const Budget &budget)
{
    const ulong certain = certainAt()->toUnsigned(); // reaches it
    slong prec = kCirclePrecision;
    std::optional<CircleCoefficients> circle;
    const auto reaches = [&](ulong n) {
        while (true) {
            if (!circle || circle->precision() != prec)
                circle.emplace(m_year, n, prec, budget);
            if (const auto decided = atLeast(oneMinus(circle->none(n), prec), target, prec))
                return *decided;
            // Too far from the circle's peak for its bits: about the size itself, and then at
            // more bits.
            if (circle->centre() != n)
                circle.emplace(m_year, n, prec, budget);
            else if (2 * prec <= kMostPrecision)
                prec *= 2;
            else
                return decideExactly(n, target, budget);
        }
    };
    ulong low = 0; // does not reach it
    ulong high = certain;
    bool lowSeen = false;
    bool highSeen = false;
    ulong probe = std::clamp<ulong>(ulong(poissonEstimate(target)), 1, certain - 1);
    ulong step = std::max<ulong>(1, ulong(std::sqrt(double(probe))));
    while (high - low > 1) {
        if (reaches(probe)) {
            high = probe;
            highSeen = true;
        } else {
            low = probe;
            lowSeen = true;
        }
        budget.poll();
        if (lowSeen && highSeen) {
            probe = low + (high - low) / 2;
            continue;
        }
        // One side of the group is known: a step twice the last beyond it, within the bounds.
        probe = highSeen ? (high - low > step ? high - step : low + (high - low) / 2)
                         : (high - low > step ? low + step : low + (high - low) / 2);
        step *= 2;
    }
    return Integer(high);
}

// Returns the length of the search's first series: a twentieth and 16 beyond the Poisson
// estimate, so that one series mostly reaches the target. The estimate falls short of the
// group by a few per cent at most in the years tried: 22.5, 87.0, 186.2 and 311.7 for US
// births at K = 2 to 5, where the groups are 23, 87, 187 and 312.
double PolynomialProduct::searchLength(const Rational &target) const
{
    return 1.05 * poissonEstimate(target) + 16;
}

// Returns the group size at which the expected number of days that hold K people, each day's
// count taken as Poisson, reaches -ln(1 - target), where the chance is about the target: a
// guess in doubles, for where the search starts.
double PolynomialProduct::poissonEstimate(const Rational &target) const
{
    const double t = target.numerator().toDouble() / target.denominator().toDouble();
    const double goal = -std::log1p(-t);
    const double k = double(m_year.atLeast);
    const double logKFactorial = logFactorial(k);
    // Each group's share of a person, and its days, in doubles once rather than per step.
    const double total = m_year.total.toDouble();
    std::vector<std::pair<double, double>> groups;
    groups.reserve(m_year.groups.size());
    for (const DayGroup &group : m_year.groups)
        groups.emplace_back(group.weight.toDouble() / total, double(group.days));
    const auto expectedDays = [&](double n) {
        double sum = 0;
        for (const auto &[share, days] : groups) {
            const double mean = n * share;
            // P(X >= K) = sum over j >= K of e^-mean mean^j / j!, its terms falling past K.
            double term = std::exp(-mean + k * std::log(mean) - logKFactorial);
            double tail = 0;
            for (double j = k; j < k + 10000 && term > tail * 1e-12; ++j) {
                tail += term;
                term *= mean / (j + 1);
            }
            sum += days * tail;
        }
        return sum;
    };
    // A guess needs about three digits.
    double low = 0;
    double high = mostWithoutCertainty().toDouble();
    for (int i = 0; i < 60 && high - low > 1e-3 * high; ++i) {
        const double middle = (low + high) / 2;
        (expectedDays(middle) >= goal ? high : low) = middle;
    }
    return high;
}

} // namespace calculator
