#include "algorithms.h"
#include "positiveseries.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace calculator {

namespace {

// Adds a day of the given weight to counts, where counts_m are the placements of m people on
// the days so far, each weighed by the product of its people's weights, that leave every day
// below K, here at most highest on a day: a day holding j of m people takes C(m, j) w^j of them.
// From the highest m down, each new count needs only the old ones below it; counts stay below
// terms.
void addDay(std::vector<Integer> &counts, const Integer &weight, ulong highest, ulong terms)
{
    const ulong length = counts.size();
    const ulong newLength = std::min(terms, length + highest);
    counts.resize(newLength);
    std::vector<Integer> powers(highest + 1); // w^j
    fmpz_one(powers[0].get());
    for (ulong j = 1; j <= highest; ++j)
        fmpz_mul(powers[j].get(), powers[j - 1].get(), weight.get());
    Integer choose;
    Integer factor;
    for (ulong m = newLength; m-- > 0;) {
        // j = 0 leaves counts_m as it is, where it was there.
        fmpz_one(choose.get());
        for (ulong j = 1; j <= highest && j <= m; ++j) {
            fmpz_mul_ui(choose.get(), choose.get(), m - j + 1);
            fmpz_divexact_ui(choose.get(), choose.get(), j);
            if (m - j >= length)
                continue;
            fmpz_mul(factor.get(), choose.get(), powers[j].get());
            fmpz_addmul(counts[m].get(), factor.get(), counts[m - j].get());
        }
    }
}

// Returns a day's factor over the integers, sum_{j<=h} h!/j! (w x)^j, for weight w and h highest,
// with scale = h!.
IntegerPolynomial dayFactor(const Integer &weight, ulong highest, const Integer &scale)
{
    IntegerPolynomial day;
    Integer weightPower(1);
    for (ulong j = 0; j <= highest; ++j) {
        Integer coefficient;
        fmpz_divexact(coefficient.get(), scale.get(), factorial(j).get());
        fmpz_mul(coefficient.get(), coefficient.get(), weightPower.get());
        fmpz_poly_set_coeff_fmpz(day.get(), slong(j), coefficient.get());
        fmpz_mul(weightPower.get(), weightPower.get(), weight.get());
    }
    return day;
}

// Some day holds at least K of n people, for days grouped by weight. By the exponential
// generating function of the days' counts, the chance that none does is
//   n! [x^n] prod_days (sum_{j<K} (w x)^j / j!) / T^n,
// which over the integers is n! [x^n] prod_days (sum_{j<=h} h!/j! (w x)^j) / (h!^D T^n), with
// h = min(K - 1, n): the terms of higher degree do not reach x^n.
class PolynomialProduct : public Column
{
public:
    PolynomialProduct(std::vector<DayGroup> groups, ulong atLeast)
        : m_groups(std::move(groups)), m_atLeast(atLeast)
    {
        for (const DayGroup &group : m_groups) {
            fmpz_addmul_ui(m_total.get(), group.weight.get(), group.days);
            m_dayCount += group.days;
            if (group.days == 1)
                ++m_singleDays;
            // The plan asks for the bound of every row: its sums over the days are made once.
            const double weightBits = log2Of(group.weight);
            m_dayWeightBits += double(group.days) * weightBits;
            m_heaviestBits = std::max(m_heaviestBits, weightBits);
        }
        m_totalBits = log2Of(m_total);
    }

    double prepareBits(const Integer &largest) const override
    {
        const Integer needed = std::min(largest, mostWithoutCertainty());
        if (needed <= m_prepared)
            return 0;
        // Multiplying polynomials takes several times the room of the product.
        return 8 * (needed.toDouble() + 1) * coefficientBits(needed.toDouble());
    }

    void prepare(const Integer &largest, const Budget &budget) override
    {
        const Integer needed = std::min(largest, mostWithoutCertainty());
        if (needed <= m_prepared)
            return;
        if (needed.bits() > 40)
            throw Refusal(Refusal::Code::TooMuchMemory, {}, needed.toString(), prepareBits(needed),
                          budget.limits().bits);
        const slong terms = slong(needed.toUnsigned()) + 1;
        // A day's terms beyond x^needed cannot reach the coefficients wanted.
        m_highest = std::min(m_atLeast - 1, needed.toUnsigned());
        std::vector<IntegerPolynomial> factors;
        const Integer scale = factorial(m_highest);
        Integer productScale(1);
        // A day of a weight of its own joins the running counts: their few terms take a few
        // products of a large by a small number a count, where the balanced product would
        // transform polynomials of large numbers. The counts are of placements, as whole
        // numbers, which grow by the people's weights alone; a day's factor scaled to whole
        // numbers would grow by h! a day. Once the counts are long, the balanced product is
        // quicker, and it takes them as one factor.
        std::vector<Integer> counts {Integer(1)};
        const auto flush = [&] {
            if (counts.size() == 1)
                return;
            // counts_m x^m / m!, scaled to whole numbers by top! = (terms - 1)!.
            const ulong top = ulong(terms - 1);
            IntegerPolynomial factor;
            Integer ratio(1); // top! / m!, from the highest m down
            for (ulong i = counts.size(); i <= top; ++i)
                fmpz_mul_ui(ratio.get(), ratio.get(), i);
            for (ulong m = counts.size(); m-- > 0;) {
                const Integer coefficient = counts[m] * ratio;
                fmpz_poly_set_coeff_fmpz(factor.get(), slong(m), coefficient.get());
                fmpz_mul_ui(ratio.get(), ratio.get(), m);
            }
            productScale = productScale * factorial(top);
            factors.push_back(std::move(factor));
            counts = {Integer(1)};
            budget.poll();
        };
        ulong scaledDays = 0;
        for (const DayGroup &group : m_groups) {
            if (group.days == 1 && slong(m_highest) + 1 <= kShortFactor) {
                addDay(counts, group.weight, m_highest, ulong(terms));
                budget.poll();
                if (slong(counts.size()) >= kRunningTerms && terms > kRunningTerms)
                    flush();
                continue;
            }
            const IntegerPolynomial day = dayFactor(group.weight, m_highest, scale);
            factors.push_back(truncatedPower(day, group.days, terms, budget));
            scaledDays += group.days;
        }
        flush();
        if (factors.empty())
            fmpz_poly_one(factors.emplace_back().get());
        const auto times = [terms](const IntegerPolynomial &a, const IntegerPolynomial &b) {
            std::optional<IntegerPolynomial> product(std::in_place);
            fmpz_poly_mullow(product->get(), a.get(), b.get(), terms);
            return product;
        };
        m_product = *productOf(std::move(factors), times, budget);
        m_scale = power(scale, scaledDays) * productScale;
        m_prepared = needed;
    }

    double exactCost(const Integer &n) const override
    {
        if (n >= *certainAt())
            return 1;
        return n.toDouble() * (m_totalBits + log2Of(n)) + coefficientBits(n.toDouble());
    }

    Rational exact(const Integer &n) const override
    {
        if (n >= *certainAt())
            return Rational(Integer(1));
        if (n > m_prepared)
            throw std::logic_error("the product is not prepared for " + n.toString() + " people");
        const ulong people = toWord(n);
        Integer ways = factorial(people) * m_product.coefficient(slong(people));
        return oneMinus(Rational(ways, m_scale * power(m_total, people)));
    }

    std::optional<double> passSteps(const Integer &last, slong prec) const override
    {
        const Integer needed = std::min(last, mostWithoutCertainty());
        if (needed.bits() > 40)
            return std::nullopt;
        // The series' estimated seconds, in steps of balls at prec bits.
        return seriesSeconds(needed.toDouble() + 1, prec, prec - kBitsBeyondDigits) /
            ballStepSeconds(prec);
    }

    // The series in balls holds the chance that no day holds K for every size up to its length,
    // each as a sum of positive terms: its error stays relative, so the pass needs only the
    // digits' precision and the bits the products lose.
    void pass(const Integer &first, const Integer &last, slong prec,
              const std::function<bool(const Integer &, const Ball &)> &found,
              const Budget &budget) const override
    {
        const Integer most = mostWithoutCertainty();
        const ulong length = toWord(std::min(last, most)) + 1;
        const slong working = prec + 2 * slong(std::log2(double(length) + 1)) + 16;
        const BallPolynomial chances = series(length, working, prec - kBitsBeyondDigits, budget);
        Ball factorialOfN;
        arb_one(factorialOfN.get());
        for (Integer n = first; n <= last; n = n + Integer(1)) {
            Ball none;
            if (n <= most) {
                const ulong people = n.toUnsigned();
                arb_poly_get_coeff_arb(none.get(), chances.get(), slong(people));
                arb_fac_ui(factorialOfN.get(), people, working);
                arb_mul(none.get(), none.get(), factorialOfN.get(), working);
            }
            if (!found(n, oneMinus(none, prec)))
                return;
            budget.poll();
        }
    }

    Estimate searchEstimate(const Rational &target, const Budget &budget) const override
    {
        // The series as far as the search starts it, and a quarter more for the times it grows.
        const double length = std::min(mostWithoutCertainty().toDouble() + 1, searchLength(target));
        const double seconds =
            1.25 * seriesSeconds(length, kSearchPrecision, kSearchPrecision - kBitsBeyondDigits);
        const double allowed = std::chrono::duration<double>(budget.limits().time).count();
        if (mostWithoutCertainty().bits() > 40 || seconds > allowed * 0.8)
            throw Refusal(Refusal::Code::TooSlow, {}, "a search", seconds, allowed);
        return {seconds, 0};
    }

    // The chance grows with the group. The search runs on the series in balls, which holds the
    // chance for every size up to its length: the length grows until the target is reached,
    // then the first size that reaches it is bisected for. Where a ball cannot decide, the
    // precision doubles, and last the exact value decides.
    Integer smallestGroupReaching(const Rational &target, const Budget &budget) override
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
                fmpz_add(middle.get(), low.get(), high.get());
                fmpz_fdiv_q_2exp(middle.get(), middle.get(), 1);
                (compare(exact(middle), target) >= 0 ? high : low) = middle;
            }
            return high;
        }
        ulong low = 0; // does not reach it
        const double guess = searchLength(target);
        ulong length = std::min(ulong(std::min(guess, 1e12)), certain.toUnsigned());
        slong prec = kSearchPrecision;
        while (true) {
            m_series = series(length, prec, prec - kBitsBeyondDigits, budget);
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

protected:
    std::optional<Integer> certainAt() const override
    {
        return mostWithoutCertainty() + Integer(1);
    }

private:
    static constexpr slong kSearchPrecision = 64;
    // A pass's and a search's precision is the bits their digits need and 64 more: a series good
    // to 16 of those 64 rounds all but a few rows in 2^16 directly.
    static constexpr slong kBitsBeyondDigits = 48;
    // The series in extended floating point is good to about 50 bits, and its classical products
    // are the quicker up to about this length.
    static constexpr slong kFastBits = 48;
    static constexpr ulong kFastLength = 2048;
    // The bits a day's chance is taken to before it goes into extended floating point.
    static constexpr slong kLeafBits = 128;
    // A product of two coefficients and its sum, in extended floating point (measured).
    static constexpr double kFastProductSeconds = 2e-9;
    static constexpr slong kShortFactor = 8;
    static constexpr slong kRunningTerms = 128;
    // A group's exact power is made where its coefficients have at most this many bits.
    static constexpr double kExactPowerBits = double(1 << 16);
    // Below this size, the exact product serves a search best.
    static constexpr double kSmallProductBits = double(1 << 26);

    // The estimated seconds of the series up to length terms: in extended floating point where
    // that is good to enough bits, its products term by term; else in balls at prec bits, a few
    // products of series of that length for each doubling of a group's power, and for each level
    // of the product of the groups (about 0.25 us a term and a doubling of it). Both measured.
    double seriesSeconds(double length, slong prec, slong enough) const
    {
        const Shape shape = shapeOf(ulong(length));
        if (fastEnough(shape, enough))
            return kFastProductSeconds * shape.products;
        double products = std::log2(double(m_groups.size()) + 1) + 1;
        for (const DayGroup &group : m_groups)
            products = std::max(products, 2 * std::log2(double(group.days) + 1));
        return 2.5e-7 * length * std::log2(length + 1) * products * double(prec) / 128;
    }

    // Returns the length of the search's first series: a twentieth and 16 beyond the Poisson
    // estimate, so that one series mostly reaches the target. The estimate falls short of the
    // group by a few per cent at most in the years tried: 22.5, 87.0, 186.2 and 311.7 for US
    // births at K = 2 to 5, where the groups are 23, 87, 187 and 312.
    double searchLength(const Rational &target) const
    {
        return 1.05 * poissonEstimate(target) + 16;
    }

    // Returns the group size at which the expected number of days that hold K people, each day's
    // count taken as Poisson, reaches -ln(1 - target), where the chance is about the target: a
    // guess in doubles, for where the search starts.
    double poissonEstimate(const Rational &target) const
    {
        const double t = target.numerator().toDouble() / target.denominator().toDouble();
        const double goal = -std::log1p(-t);
        const double k = double(m_atLeast);
        const double logKFactorial = logFactorial(k);
        // Each group's share of a person, and its days, in doubles once rather than per step.
        const double total = m_total.toDouble();
        std::vector<std::pair<double, double>> groups;
        groups.reserve(m_groups.size());
        for (const DayGroup &group : m_groups)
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

    // Returns the factor of a group of several days in the series, in balls at prec bits, made
    // from its exact power where that is small: (sum_{j<=h} h!/j! w^j x^j)^days takes J. C. P.
    // Miller's few products of a large by a small number a coefficient, where squaring in balls
    // multiplies long series. Its coefficient of x^n is then divided by h!^days T^n.
    std::optional<BallPolynomial> exactPower(const DayGroup &group, ulong length, slong prec,
                                             const Ball &total, const Budget &budget) const
    {
        if (group.days < 2)
            return std::nullopt;
        const ulong highest = std::min(m_atLeast - 1, length - 1);
        const Integer scale = factorial(highest);
        const IntegerPolynomial day = dayFactor(group.weight, highest, scale);
        // The factor's value at 1, whose power bounds the coefficients.
        Integer atOne;
        fmpz_poly_evaluate_fmpz(atOne.get(), day.get(), Integer(1).get());
        if (double(group.days) * log2Of(atOne) > kExactPowerBits)
            return std::nullopt;
        const IntegerPolynomial power = truncatedPower(day, group.days, slong(length), budget);
        Ball divisor;
        arb_set_fmpz(divisor.get(), scale.get());
        arb_pow_ui(divisor.get(), divisor.get(), group.days, prec);
        BallPolynomial result;
        const slong terms = fmpz_poly_length(power.get());
        arb_poly_fit_length(result.get(), terms);
        for (slong n = 0; n < terms; ++n) {
            arb_ptr coefficient = result.get()->coeffs + n;
            arb_set_fmpz(coefficient, power.get()->coeffs + n);
            arb_div(coefficient, coefficient, divisor.get(), prec);
            arb_mul(divisor.get(), divisor.get(), total.get(), prec);
        }
        _arb_poly_set_length(result.get(), terms);
        _arb_poly_normalise(result.get());
        return result;
    }

    // Returns a day's factor of the series, sum_{j < K} (w x / T)^j / j!, up to x^(length - 1),
    // in balls at prec bits.
    BallPolynomial dayInBalls(const DayGroup &group, ulong length, const Ball &total,
                              slong prec) const
    {
        BallPolynomial day;
        Ball coefficient;
        arb_one(coefficient.get());
        Ball chance = Ball::of(group.weight);
        arb_div(chance.get(), chance.get(), total.get(), prec);
        for (ulong j = 0; j < m_atLeast && j < length; ++j) {
            arb_poly_set_coeff_arb(day.get(), slong(j), coefficient.get());
            arb_mul(coefficient.get(), coefficient.get(), chance.get(), prec);
            arb_div_ui(coefficient.get(), coefficient.get(), j + 1, prec);
        }
        return day;
    }

    // Returns the product of factors (at least one), balanced so that the factors of each
    // multiplication stay alike in size, with times as for powerOf (algorithms.h).
    template<typename Factor, typename Times>
    static std::optional<Factor> productOf(std::vector<Factor> factors, const Times &times,
                                           const Budget &budget)
    {
        while (factors.size() > 1) {
            std::vector<Factor> products;
            for (std::size_t i = 0; i + 1 < factors.size(); i += 2) {
                auto product = times(factors[i], factors[i + 1]);
                if (!product)
                    return std::nullopt;
                products.push_back(std::move(*product));
            }
            if (factors.size() % 2 == 1)
                products.push_back(std::move(factors.back()));
            factors = std::move(products);
            budget.poll();
        }
        return std::move(factors.front());
    }

    // The product of the series in extended floating point without its numbers: a factor's
    // length and bound, and the products of coefficients that made it.
    struct Shape
    {
        std::size_t length = 1;
        long double error = 0;
        double products = 0; // of two coefficients
    };

    // Returns the shape of the series' product up to length terms, as fastSeries makes it.
    Shape shapeOf(ulong length) const
    {
        const auto times = [length](const Shape &a, const Shape &b) -> std::optional<Shape> {
            const std::size_t terms = std::min<std::size_t>(length, a.length + b.length - 1);
            const double n = double(terms);
            return Shape {terms, productError(a.length, a.error, b.length, b.error),
                          a.products + b.products + n * double(std::min(a.length, b.length))};
        };
        const std::size_t terms = std::min<ulong>(m_atLeast, length);
        // A day's chance is good to its bits but for the rounding of one division.
        const Shape day {terms, exponentialError(terms, kLeafBits - 2)};
        const Budget unlimited;
        std::vector<Shape> factors;
        factors.reserve(m_groups.size());
        for (const DayGroup &group : m_groups)
            factors.push_back(group.days == 1 ? day : *powerOf(day, group.days, times, unlimited));
        return *productOf(std::move(factors), times, unlimited);
    }

    // Returns whether the series in extended floating point, of the given shape, is good to
    // enough bits.
    static bool fastEnough(const Shape &shape, slong enough)
    {
        return shape.length <= kFastLength && enough <= kFastBits && shape.error < 1e-6L &&
            -std::log2(double(shape.error)) >= double(enough);
    }

    // Returns the series as series() does, from its product in extended floating point, or
    // nothing where that leaves its range or is good to fewer than enough bits. Its products of
    // positive numbers make no error of their own beyond the roundings, so they need no balls.
    std::optional<BallPolynomial> fastSeries(ulong length, slong enough, const Budget &budget) const
    {
        if (!fastEnough(shapeOf(length), enough))
            return std::nullopt;
        // x = y / 2^s keeps the coefficients near 1 in scale up to y^length, where the chance
        // that no day holds K is n! times that of x^n: (2^s)^n / n! peaks at e^(2^s) when n is
        // 2^s, and is near 1 again at n = e 2^s.
        const slong scaleBits = std::max<slong>(0, std::lround(std::log2(double(length) / 2.72)));
        const Ball total = Ball::of(m_total);
        const auto times = [length](const PositiveSeries &a, const PositiveSeries &b) {
            return multiply(a, b, length);
        };
        std::vector<PositiveSeries> factors;
        for (const DayGroup &group : m_groups) {
            Ball chance = Ball::of(group.weight);
            arb_div(chance.get(), chance.get(), total.get(), kLeafBits);
            arb_mul_2exp_si(chance.get(), chance.get(), scaleBits);
            const auto day = truncatedExponential(chance, std::min<ulong>(m_atLeast, length));
            if (!day)
                return std::nullopt;
            auto power = powerOf(*day, group.days, times, budget);
            if (!power)
                return std::nullopt;
            factors.push_back(std::move(*power));
        }
        const auto product = productOf(std::move(factors), times, budget);
        if (!product || accurateBits(*product) < double(enough))
            return std::nullopt;
        return ballsOf(*product, -scaleBits);
    }

    // Returns the series prod_days (sum_{j < K} (w x / T)^j / j!) up to x^(length - 1) in balls
    // at prec bits, or good to at least enough bits: its coefficient of x^n times n! is the
    // chance that no day holds K of n.
    BallPolynomial series(ulong length, slong prec, slong enough, const Budget &budget) const
    {
        if (auto fast = fastSeries(length, enough, budget))
            return std::move(*fast);
        std::vector<BallPolynomial> factors;
        const Ball total = Ball::of(m_total);
        for (const DayGroup &group : m_groups) {
            if (auto power = exactPower(group, length, prec, total, budget)) {
                factors.push_back(std::move(*power));
                continue;
            }
            factors.push_back(truncatedPower(dayInBalls(group, length, total, prec), group.days,
                                             slong(length), prec, budget));
        }
        const auto times = [length, prec](const BallPolynomial &a, const BallPolynomial &b) {
            std::optional<BallPolynomial> product(std::in_place);
            arb_poly_mullow(product->get(), a.get(), b.get(), slong(length), prec);
            return product;
        };
        return *productOf(std::move(factors), times, budget);
    }

    // Returns whether the chance for n people (n below the series' length) is at least target:
    // from the series where its ball decides, else from the series at more bits, else exactly.
    bool decide(ulong n, const Rational &target, slong &prec, const Budget &budget)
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
            m_series = series(m_seriesLength, prec, prec - kBitsBeyondDigits, budget);
        }
        const Integer people(n);
        if (prepareBits(people) > budget.limits().bits)
            throw Refusal(Refusal::Code::Undecidable, {}, people.toString());
        prepare(people, budget);
        return compare(exact(people), target) >= 0;
    }

    // (K - 1) D people can still leave every day below K; one more cannot.
    Integer mostWithoutCertainty() const { return Integer(m_atLeast - 1) * Integer(m_dayCount); }

    // An upper bound on the bits of the coefficients of the product up to x^n: at most its value
    // at 1, and at most S (D w)^n / n!, as the days' factors are below (K-1)! e^(w x). S is the
    // product's scale: (K-1)! for each day scaled so, and for the running counts of single days
    // n! each time they join the product.
    double coefficientBits(double n) const
    {
        const double log2e = 1 / std::log(2.0);
        const double highest = std::min(double(m_atLeast - 1), n);
        const double scaleBits = logFactorial(highest) * log2e;
        const bool counted = highest + 1 <= double(kShortFactor);
        const double singleDays = counted ? double(m_singleDays) : 0;
        const double scaledDays = double(m_dayCount) - singleDays;
        const double joins = singleDays == 0 ? 0
            : n + 1 > double(kRunningTerms)
            ? std::ceil(singleDays * highest / double(kRunningTerms))
            : 1;
        const double scale = scaledDays * scaleBits + joins * logFactorial(n) * log2e;
        const double atOne = scale + scaledDays * 2 + singleDays * (2 + std::log2(highest + 1)) +
            highest * m_dayWeightBits;
        const double bound =
            scale + n * (std::log2(double(m_dayCount)) + m_heaviestBits) - logFactorial(n) * log2e;
        return std::min(atOne, bound) + 64;
    }

    std::vector<DayGroup> m_groups;
    ulong m_atLeast;
    Integer m_total;
    ulong m_dayCount = 0;
    ulong m_singleDays = 0; // in groups of one day
    double m_dayWeightBits = 0; // the sum over the days of log2 of their weights
    double m_heaviestBits = 1; // log2 of the heaviest weight, and at least 1
    double m_totalBits = 0;
    ulong m_highest = 0; // the highest power of x that a day's factor has
    IntegerPolynomial m_product;
    Integer m_scale;
    Integer m_prepared {-1};
    BallPolynomial m_series; // the last series in balls the search made
    ulong m_seriesLength = 0; // and its length
};

} // namespace

std::unique_ptr<Column> makePolynomialProduct(std::vector<DayGroup> groups, ulong atLeast)
{
    return std::make_unique<PolynomialProduct>(std::move(groups), atLeast);
}

} // namespace calculator
