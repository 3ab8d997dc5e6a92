#include "polynomialproduct.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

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
    fmpz_one(get(powers[0]));
    for (ulong j = 1; j <= highest; ++j)
        fmpz_mul(get(powers[j]), get(powers[j - 1]), get(weight));
    Integer choose;
    Integer factor;
    for (ulong m = newLength; m-- > 0;) {
        // j = 0 leaves counts_m as it is, where it was there.
        fmpz_one(get(choose));
        for (ulong j = 1; j <= highest && j <= m; ++j) {
            fmpz_mul_ui(get(choose), get(choose), m - j + 1);
            fmpz_divexact_ui(get(choose), get(choose), j);
            if (m - j >= length)
                continue;
            fmpz_mul(get(factor), get(choose), get(powers[j]));
            fmpz_addmul(get(counts[m]), get(factor), get(counts[m - j]));
        }
    }
}

} // namespace

// Returns a day's factor over the integers, sum_{j<=h} h!/j! (w x)^j, for weight w and h highest,
// with scale = h!.
IntegerPolynomial dayFactor(const Integer &weight, ulong highest, const Integer &scale)
{
    IntegerPolynomial day;
    Integer weightPower(1);
    for (ulong j = 0; j <= highest; ++j) {
        Integer coefficient;
        fmpz_divexact(get(coefficient), get(scale), get(factorial(j)));
        fmpz_mul(get(coefficient), get(coefficient), get(weightPower));
        fmpz_poly_set_coeff_fmpz(day.get(), slong(j), get(coefficient));
        fmpz_mul(get(weightPower), get(weightPower), get(weight));
    }
    return day;
}

PolynomialProduct::PolynomialProduct(std::vector<DayGroup> groups, ulong atLeast)
    : m_year {std::move(groups), atLeast, {}}
{
    for (const DayGroup &group : m_year.groups) {
        fmpz_addmul_ui(get(m_year.total), get(group.weight), group.days);
        m_dayCount += group.days;
        if (group.days == 1)
            ++m_singleDays;
        // The plan asks for the bound of every row: its sums over the days are made once.
        const double weightBits = log2Of(group.weight);
        m_dayWeightBits += double(group.days) * weightBits;
        m_heaviestBits = std::max(m_heaviestBits, weightBits);
    }
    m_totalBits = log2Of(m_year.total);
}

double PolynomialProduct::prepareBits(const Integer &largest) const
{
    const Integer needed = std::min(largest, mostWithoutCertainty());
    if (needed <= m_prepared)
        return 0;
    // Multiplying polynomials takes several times the room of the product.
    return 8 * (needed.toDouble() + 1) * coefficientBits(needed.toDouble());
}

void PolynomialProduct::prepare(const Integer &largest, const Budget &budget)
{
    const Integer needed = std::min(largest, mostWithoutCertainty());
    if (needed <= m_prepared)
        return;
    if (needed.bits() > 40)
        throw Refusal(Refusal::Code::TooMuchMemory, {}, needed.toString(), prepareBits(needed),
                      budget.limits().bits);
    const slong terms = slong(needed.toUnsigned()) + 1;
    // A day's terms beyond x^needed cannot reach the coefficients wanted.
    m_highest = std::min(m_year.atLeast - 1, needed.toUnsigned());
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
            fmpz_mul_ui(get(ratio), get(ratio), i);
        for (ulong m = counts.size(); m-- > 0;) {
            const Integer coefficient = counts[m] * ratio;
            fmpz_poly_set_coeff_fmpz(factor.get(), slong(m), get(coefficient));
            fmpz_mul_ui(get(ratio), get(ratio), m);
        }
        productScale = productScale * factorial(top);
        factors.push_back(std::move(factor));
        counts = {Integer(1)};
        budget.poll();
    };
    ulong scaledDays = 0;
    for (const DayGroup &group : m_year.groups) {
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

double PolynomialProduct::exactCost(const Integer &n) const
{
    if (n >= *certainAt())
        return 1;
    return n.toDouble() * (m_totalBits + log2Of(n)) + coefficientBits(n.toDouble());
}

Rational PolynomialProduct::exact(const Integer &n) const
{
    if (n >= *certainAt())
        return Rational(Integer(1));
    if (n > m_prepared)
        throw std::logic_error("the product is not prepared for " + n.toString() + " people");
    const ulong people = toWord(n);
    Integer ways = factorial(people) * m_product.coefficient(slong(people));
    return oneMinus(Rational(ways, m_scale * power(m_year.total, people)));
}

std::optional<double> PolynomialProduct::passSteps(const Integer &last, slong prec) const
{
    const Integer needed = std::min(last, mostWithoutCertainty());
    if (needed.bits() > 40)
        return std::nullopt;
    // The series' estimated seconds, in steps of balls at prec bits.
    return seriesSeconds(m_year, needed.toDouble() + 1, prec, prec - kBitsBeyondDigits) /
        ballStepSeconds(prec);
}

void PolynomialProduct::pass(const Integer &first, const Integer &last, slong prec,
                             const std::function<bool(const Integer &, const Ball &)> &found,
                             const Budget &budget) const
{
    const Integer most = mostWithoutCertainty();
    const ulong length = toWord(std::min(last, most)) + 1;
    const slong working = prec + 2 * slong(std::log2(double(length) + 1)) + 16;
    const BallPolynomial chances =
        productSeries(m_year, length, working, prec - kBitsBeyondDigits, budget);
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

std::optional<Integer> PolynomialProduct::certainAt() const
{
    return mostWithoutCertainty() + Integer(1);
}

// An upper bound on the bits of the coefficients of the product up to x^n: at most its value
// at 1, and at most S (D w)^n / n!, as the days' factors are below (K-1)! e^(w x). S is the
// product's scale: (K-1)! for each day scaled so, and for the running counts of single days
// n! each time they join the product.
double PolynomialProduct::coefficientBits(double n) const
{
    const double log2e = 1 / std::log(2.0);
    const double highest = std::min(double(m_year.atLeast - 1), n);
    const double scaleBits = logFactorial(highest) * log2e;
    const bool counted = highest + 1 <= double(kShortFactor);
    const double singleDays = counted ? double(m_singleDays) : 0;
    const double scaledDays = double(m_dayCount) - singleDays;
    const double joins = singleDays == 0 ? 0
        : n + 1 > double(kRunningTerms)  ? std::ceil(singleDays * highest / double(kRunningTerms))
                                         : 1;
    const double scale = scaledDays * scaleBits + joins * logFactorial(n) * log2e;
    const double atOne = scale + scaledDays * 2 + singleDays * (2 + std::log2(highest + 1)) +
        highest * m_dayWeightBits;
    const double bound =
        scale + n * (std::log2(double(m_dayCount)) + m_heaviestBits) - logFactorial(n) * log2e;
    return std::min(atOne, bound) + 64;
}

std::unique_ptr<Column> makePolynomialProduct(std::vector<DayGroup> groups, ulong atLeast)
{
    return std::make_unique<PolynomialProduct>(std::move(groups), atLeast);
}

} // namespace calculator
