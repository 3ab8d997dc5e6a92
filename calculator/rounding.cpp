#include "rounding.h"

#include "fractiontext.h"

namespace calculator {

namespace {

// Writes the integer q as q / 10^digits.
std::string withDecimals(const Integer &q, int digits, char separator)
{
    std::string text = decimalText(fmpz_sgn(get(q)) < 0 ? Integer() - q : q);
    if (text.size() <= std::size_t(digits))
        text.insert(0, std::size_t(digits) + 1 - text.size(), '0');
    if (digits > 0)
        text.insert(text.size() - std::size_t(digits), 1, separator);
    if (fmpz_sgn(get(q)) < 0)
        text.insert(0, 1, '-');
    return text;
}

Integer powerOfTen(int digits)
{
    return power(Integer(10), ulong(digits));
}

} // namespace

std::string roundedDecimal(const Rational &x, int digits, char separator)
{
    Integer scaled = x.numerator() * powerOfTen(digits);
    const Integer denominator = x.denominator();
    Integer q;
    Integer r;
    fmpz_fdiv_qr(get(q), get(r), get(scaled), get(denominator));
    fmpz_mul_2exp(get(r), get(r), 1);
    const int half = compare(r, denominator);
    if (half > 0 || (half == 0 && fmpz_is_odd(get(q))))
        fmpz_add_ui(get(q), get(q), 1);
    return withDecimals(q, digits, separator);
}

std::optional<std::string> roundedDecimal(const Ball &x, int digits, char separator)
{
    if (!arb_is_finite(x.get()))
        return std::nullopt;
    // floor(x 10^digits + 1/2), where no number in the ball makes that a tie. The midpoint's bits
    // and the scale's are enough for the product to be exact; an inexact sum only widens it.
    const slong prec = arb_bits(x.get()) + slong(digits) * 4 + 64;
    Ball shifted;
    const Ball scale = Ball::of(powerOfTen(digits));
    arb_mul(shifted.get(), x.get(), scale.get(), prec);
    Ball half;
    arb_set_d(half.get(), 0.5);
    arb_add(shifted.get(), shifted.get(), half.get(), prec);
    Ball floor;
    arb_floor(floor.get(), shifted.get(), prec);
    Integer q;
    if (!arb_get_unique_fmpz(get(q), floor.get()) || arb_contains_fmpz(shifted.get(), get(q)))
        return std::nullopt;
    return withDecimals(q, digits, separator);
}

} // namespace calculator
