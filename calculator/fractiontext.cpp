#include "fractiontext.h"
#include "parallel.h"

#include <cmath>
#include <map>

namespace calculator {

namespace {

// Numbers up to this size are written by FLINT in one call, a few milliseconds at the most.
constexpr ulong kDirectBits = 1UL << 20;

// Writes numbers into one text, keeping the powers of ten the halves are split at.
class DecimalWriter
{
public:
    // Polls budget between divisions, where there is one.
    explicit DecimalWriter(const Budget *budget) : m_budget(budget) { }

    // Appends x (at least 0) to text, with leading zeros up to width digits.
    void append(const Integer &x, std::size_t width, std::string &text)
    {
        if (fmpz_bits(get(x)) <= kDirectBits) {
            const std::string digits = fmpz_is_zero(get(x)) && width > 0 ? "" : x.toString();
            if (digits.size() < width)
                text.append(width - digits.size(), '0');
            text += digits;
            return;
        }
        // sizeinbase may count one digit too many, which only moves the split.
        const std::size_t digits = std::max(width, fmpz_sizeinbase(get(x), 10));
        const std::size_t low = digits / 2;
        Integer high;
        Integer rest;
        fmpz_tdiv_qr(get(high), get(rest), get(x), get(tenTo(low)));
        poll();
        const std::size_t highWidth = width > low ? width - low : 0;
        if (fmpz_bits(get(x)) < kSplitBits) {
            append(high, highWidth, text);
            append(rest, low, text);
            return;
        }
        // The other thread's writer keeps powers of its own.
        DecimalWriter other(m_budget);
        std::string highText;
        std::string lowText;
        bothAtOnce([&] { other.append(high, highWidth, highText); },
                   [&] { append(rest, low, lowText); });
        text += highText;
        text += lowText;
    }

private:
    const Integer &tenTo(std::size_t exponent)
    {
        auto found = m_powers.find(exponent);
        if (found == m_powers.end()) {
            found = m_powers.emplace(exponent, power(Integer(10), exponent)).first;
            poll();
        }
        return found->second;
    }

    void poll() const
    {
        if (m_budget)
            m_budget->poll();
    }

    const Budget *m_budget;
    std::map<std::size_t, Integer> m_powers;
};

} // namespace

std::string decimalText(const Integer &x)
{
    std::string text;
    DecimalWriter(nullptr).append(x, 0, text);
    return text;
}

std::string fractionText(const Rational &x, const Budget &budget)
{
    std::string text;
    Integer numerator = x.numerator();
    if (fmpz_sgn(get(numerator)) < 0) {
        text += '-';
        fmpz_neg(get(numerator), get(numerator));
    }
    // Large numerators and denominators at once, each with a writer of its own.
    std::string below;
    const Integer denominator = x.denominator();
    const auto writeBelow = [&] {
        if (!fmpz_is_one(get(denominator)))
            DecimalWriter(&budget).append(denominator, 0, below);
    };
    const auto writeAbove = [&] { DecimalWriter(&budget).append(numerator, 0, text); };
    if (fmpz_bits(get(denominator)) >= kSplitBits && fmpz_bits(get(numerator)) >= kSplitBits) {
        bothAtOnce(writeBelow, writeAbove);
    } else {
        writeAbove();
        writeBelow();
    }
    if (!below.empty()) {
        text += '/';
        text += below;
    }
    return text;
}

double decimalTextSeconds(double bits)
{
    // Measured on one core: 2^20 bits take 15 ms, 2^26 bits 2.7 s, growing as bits log^2 bits.
    const double levels = std::log2(std::max(bits, 2.0));
    return 6e-11 * bits * levels * levels / splitSpeedup(bits);
}

} // namespace calculator
