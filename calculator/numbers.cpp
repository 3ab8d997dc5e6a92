/*
 * Wraps FLINT's whole numbers and fractions in value types, and reads numbers from text into them.
 * Arithmetic fills a fresh result through FLINT and returns it, so operands stay unchanged.
 * Fractions are kept in lowest terms, which printing and the access to their parts rely on. The
 * parsers check the characters and lengths of the text before converting it, because the digit
 * conversion itself reports no failure. They answer bad input with an empty optional or an error
 * code, whereas a zero denominator or a number too large for a word throws.
 */
#include "flint.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace calculator {

namespace {

std::string takeString(char *text)
{
    // FLINT allocated the text, so its own flint_free must release it. The owner does so after the
    // returned string has copied the characters, and also if that copy throws.
    const std::unique_ptr<char, void (*)(void *)> owner(text, flint_free);
    return text;
}

bool allDigits(std::string_view text)
{
    return !text.empty() &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Returns the whole number that digits, all decimal digits, write.
Integer fromDigits(std::string_view digits)
{
    Integer number;
    fmpz_set_str(get(number), std::string(digits).c_str(), 10);
    return number;
}

} // namespace

Integer::Integer(const Integer &other)
{
    // Initialises and sets in one call, since this object holds no number yet; assignment below
    // may use plain fmpz_set, which also copes with self-assignment.
    fmpz_init_set(get(), other.get());
}

Integer &Integer::operator=(const Integer &other)
{
    fmpz_set(get(), other.get());
    return *this;
}

void Integer::release()
{
    fmpz_clear(get());
    // Zero is a valid small fmpz that owns no memory, so clearing or setting this object again
    // cannot touch what was just freed.
    m_value = 0;
}

void Integer::setSigned(long value)
{
    fmpz_set_si(get(), value);
}

void Integer::setUnsigned(unsigned long value)
{
    fmpz_set_ui(get(), value);
}

Integer Integer::nearest(double value)
{
    Integer result;
    // Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3. The value must be finite, as
    // FLINT defines no result for infinity or NaN.
    fmpz_set_d(result.get(), std::round(value));
    return result;
}

std::string Integer::toString() const
{
    return takeString(fmpz_get_str(nullptr, 10, get()));
}

bool Integer::fitsUnsigned() const
{
    // The second test looks at the magnitude alone: without the sign test, -5 would pass.
    return fmpz_sgn(get()) >= 0 && fmpz_abs_fits_ui(get());
}

ulong Integer::toUnsigned() const
{
    if (!fitsUnsigned())
        throw std::range_error(toString() + " does not fit a machine word");
    return fmpz_get_ui(get());
}

ulong Integer::bits() const
{
    return fmpz_bits(get());
}

double Integer::toDouble() const
{
    return fmpz_get_d(get());
}

int compare(const Integer &a, const Integer &b)
{
    return fmpz_cmp(a.get(), b.get());
}

Integer operator+(const Integer &a, const Integer &b)
{
    Integer result;
    fmpz_add(result.get(), a.get(), b.get());
    return result;
}

Integer operator-(const Integer &a, const Integer &b)
{
    Integer result;
    fmpz_sub(result.get(), a.get(), b.get());
    return result;
}

Integer operator*(const Integer &a, const Integer &b)
{
    Integer result;
    fmpz_mul(result.get(), a.get(), b.get());
    return result;
}

Rational::Rational(const Integer &numerator, const Integer &denominator)
{
    if (fmpz_is_zero(get(denominator)))
        throw std::domain_error(numerator.toString() + "/0 is no number");
    // Reduces the fraction and moves any sign to the numerator: 6/-8 becomes -3/4.
    fmpq_set_fmpz_frac(calculator::get(*this), get(numerator), get(denominator));
}

Rational::Rational(const Integer &value)
{
    // Only the numerator is written, so this relies on the denominator already being 1.
    fmpz_set(fmpq_numref(calculator::get(*this)), get(value));
}

Rational::Rational(const Rational &other)
{
    fmpq_set(calculator::get(*this), calculator::get(other));
}

Rational::~Rational()
{
    fmpq_clear(calculator::get(*this));
}

Integer Rational::numerator() const
{
    Integer result;
    fmpz_set(get(result), fmpq_numref(calculator::get(*this)));
    return result;
}

Integer Rational::denominator() const
{
    Integer result;
    fmpz_set(get(result), fmpq_denref(calculator::get(*this)));
    return result;
}

std::string Rational::toString() const
{
    if (fmpz_is_one(fmpq_denref(calculator::get(*this))))
        return numerator().toString();
    return numerator().toString() + '/' + denominator().toString();
}

double Rational::toDouble() const
{
    // Each part's leading bits and its power of two apart, so that neither overflows alone.
    slong top = 0;
    slong bottom = 0;
    const double a = fmpz_get_d_2exp(&top, fmpq_numref(calculator::get(*this)));
    const double b = fmpz_get_d_2exp(&bottom, fmpq_denref(calculator::get(*this)));
    // Both mantissas have a magnitude from 0.5 up to 1, or are 0 for a zero numerator, so the
    // quotient stays below 2. The clamp keeps the exponent within int; at 2000 either way ldexp
    // already gives infinity or zero.
    return std::ldexp(a / b, int(std::clamp<slong>(top - bottom, -2000, 2000)));
}

int compare(const Rational &a, const Rational &b)
{
    return fmpq_cmp(get(a), get(b));
}

Rational operator+(const Rational &a, const Rational &b)
{
    Rational result;
    fmpq_add(get(result), get(a), get(b));
    return result;
}

Rational operator-(const Rational &a, const Rational &b)
{
    Rational result;
    fmpq_sub(get(result), get(a), get(b));
    return result;
}

Rational operator/(const Rational &a, const Rational &b)
{
    Rational result;
    // FLINT requires b to be other than zero, which is up to the caller.
    fmpq_div(get(result), get(a), get(b));
    return result;
}

Integer power(const Integer &base, ulong exponent)
{
    Integer result;
    fmpz_pow_ui(get(result), get(base), exponent);
    return result;
}

std::optional<Integer> parseWholeNumber(std::string_view text, const Integer &most)
{
    const std::size_t caret = text.find('^');
    const std::string_view base = text.substr(0, caret);
    const std::string_view exponent =
        caret == std::string_view::npos ? std::string_view("1") : text.substr(caret + 1);
    // A second caret ends up in the exponent and fails the digit test. The length limits keep the
    // conversions small, and stoul within its range.
    if (!allDigits(base) || !allDigits(exponent) || base.size() > 80 || exponent.size() > 4)
        return std::nullopt;
    Integer value = fromDigits(base);
    const ulong exponentValue = std::stoul(std::string(exponent));
    // A base of 2 or more to a power beyond the bits of the bound is surely too large.
    if (value > Integer(1) && exponentValue > most.bits())
        return std::nullopt;
    value = power(value, exponentValue);
    if (value > most)
        return std::nullopt;
    return value;
}

std::variant<Rational, NotAProbability> parseProbability(std::string_view text)
{
    Rational value;
    if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
        const std::string_view p = text.substr(0, slash);
        const std::string_view q = text.substr(slash + 1);
        if (!allDigits(p) || !allDigits(q))
            return NotAProbability::Malformed;
        if (p.size() > kMostProbabilityDigits || q.size() > kMostProbabilityDigits)
            return NotAProbability::TooLong;
        const Integer denominator = fromDigits(q);
        if (fmpz_is_zero(get(denominator)))
            return NotAProbability::Malformed;
        value = Rational(fromDigits(p), denominator);
    } else {
        const std::size_t point = text.find('.');
        const std::string_view whole = text.substr(0, point);
        const std::string_view decimals =
            point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
        // Either side of the point may be empty, as in ".5", but not both.
        if ((!whole.empty() && !allDigits(whole)) || (!decimals.empty() && !allDigits(decimals)) ||
            (whole.empty() && decimals.empty()) || whole.size() > 80)
            return NotAProbability::Malformed;
        if (decimals.size() > kMostProbabilityDigits)
            return NotAProbability::TooLong;
        // Dropping the point and dividing by a power of ten keeps the value exact: "0.25" becomes
        // 025 / 10^2 = 1/4.
        value = Rational(fromDigits(std::string(whole) + std::string(decimals)),
                         power(Integer(10), decimals.size()));
    }
    // Both ends are excluded, so "0", "1" and "3/2" are all malformed.
    if (fmpq_sgn(get(value)) <= 0 || compare(value, Rational(Integer(1))) >= 0)
        return NotAProbability::Malformed;
    return value;
}

std::optional<std::pair<Rational, Rational>> roundingBounds(std::string_view decimal)
{
    const std::size_t point = decimal.find('.');
    const std::string digits = point == std::string_view::npos
        ? std::string(decimal)
        : std::string(decimal.substr(0, point)) + std::string(decimal.substr(point + 1));
    // Also turns away signs, exponents, a second point and a text without digits.
    if (!allDigits(digits))
        return std::nullopt;
    const std::size_t decimals = point == std::string_view::npos ? 0 : decimal.size() - point - 1;
    // In units of half the last digit: 2 r -+ 1 over 2 * 10^decimals.
    const Integer unit = power(Integer(10), decimals) * Integer(2);
    const Integer scaled = fromDigits(digits) * Integer(2);
    // For "0.25", unit is 200 and scaled is 50, giving 49/200 and 51/200, that is 0.245 and 0.255.
    // For a zero such as "0.0" the lower bound is negative, -1/20.
    return std::pair {Rational(scaled - Integer(1), unit), Rational(scaled + Integer(1), unit)};
}

} // namespace calculator
