#pragma once

// Owning wrappers for the FLINT and Arb types the calculator computes with: each constructor
// initialises, each destructor clears, copies copy and moves swap. The C functions are then
// called on get(), so no logic pairs an init with a clear by hand.

// FLINT 3 holds Arb among its own headers; FLINT 2 left it to a library of its own.
#if __has_include(<flint/arb.h>)
#include <flint/arb.h>
#else
#include <arb.h>
#endif
#include <flint/fmpq.h>
#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>

#include <string>
#include <string_view>
#include <utility>

namespace calculator {

// A whole number of any size.
class Integer
{
public:
    Integer() { fmpz_init(m_value); }
    Integer(slong value) { fmpz_init_set_si(m_value, value); }
    static Integer fromUnsigned(ulong value)
    {
        Integer result;
        fmpz_set_ui(result.get(), value);
        return result;
    }
    Integer(const Integer &other) { fmpz_init_set(m_value, other.m_value); }
    Integer(Integer &&other) noexcept
    {
        fmpz_init(m_value);
        fmpz_swap(m_value, other.m_value);
    }
    Integer &operator=(Integer other) noexcept
    {
        fmpz_swap(m_value, other.m_value);
        return *this;
    }
    ~Integer() { fmpz_clear(m_value); }

    fmpz *get() { return m_value; }
    const fmpz *get() const { return m_value; }

    // Returns the value in decimal, with a leading '-' when negative.
    std::string toString() const;
    // Returns whether the value fits an unsigned machine word.
    bool fitsUnsigned() const { return fmpz_sgn(m_value) >= 0 && fmpz_abs_fits_ui(m_value); }
    // Returns the value as an unsigned machine word; only for values that fit one.
    ulong toUnsigned() const { return fmpz_get_ui(m_value); }
    // Returns the number of bits of the absolute value (0 for zero).
    ulong bits() const { return fmpz_bits(m_value); }
    // Returns the nearest double, for estimates of cost; beyond its range, infinity.
    double toDouble() const { return fmpz_get_d(m_value); }

    friend int compare(const Integer &a, const Integer &b) { return fmpz_cmp(a.get(), b.get()); }
    friend bool operator==(const Integer &a, const Integer &b) { return compare(a, b) == 0; }
    friend bool operator<(const Integer &a, const Integer &b) { return compare(a, b) < 0; }
    friend bool operator<=(const Integer &a, const Integer &b) { return compare(a, b) <= 0; }
    friend bool operator>(const Integer &a, const Integer &b) { return compare(a, b) > 0; }
    friend bool operator>=(const Integer &a, const Integer &b) { return compare(a, b) >= 0; }
    friend Integer operator+(const Integer &a, const Integer &b);
    friend Integer operator-(const Integer &a, const Integer &b);
    friend Integer operator*(const Integer &a, const Integer &b);

private:
    fmpz_t m_value;
};

// A fraction of whole numbers, always in lowest terms with a positive denominator.
class Rational
{
public:
    Rational() { fmpq_init(m_value); }
    Rational(const Integer &numerator, const Integer &denominator)
    {
        fmpq_init(m_value);
        fmpq_set_fmpz_frac(m_value, numerator.get(), denominator.get());
    }
    Rational(const Integer &value)
    {
        fmpq_init(m_value);
        fmpq_set_fmpz_frac(m_value, value.get(), Integer(1).get());
    }
    Rational(const Rational &other)
    {
        fmpq_init(m_value);
        fmpq_set(m_value, other.m_value);
    }
    Rational(Rational &&other) noexcept
    {
        fmpq_init(m_value);
        fmpq_swap(m_value, other.m_value);
    }
    Rational &operator=(Rational other) noexcept
    {
        fmpq_swap(m_value, other.m_value);
        return *this;
    }
    ~Rational() { fmpq_clear(m_value); }

    fmpq *get() { return m_value; }
    const fmpq *get() const { return m_value; }

    Integer numerator() const;
    Integer denominator() const;
    // Returns "p/q", or just "p" when the denominator is 1.
    std::string toString() const;

    friend int compare(const Rational &a, const Rational &b) { return fmpq_cmp(a.get(), b.get()); }
    friend bool operator==(const Rational &a, const Rational &b)
    {
        return fmpq_equal(a.get(), b.get());
    }
    friend Rational operator-(const Rational &a, const Rational &b);

private:
    fmpq_t m_value;
};

// A real number known to lie in a ball: a midpoint and a radius, both exact binary numbers.
class Ball
{
public:
    Ball() { arb_init(m_value); }
    Ball(const Ball &other)
    {
        arb_init(m_value);
        arb_set(m_value, other.m_value);
    }
    Ball(Ball &&other) noexcept
    {
        arb_init(m_value);
        arb_swap(m_value, other.m_value);
    }
    Ball &operator=(Ball other) noexcept
    {
        arb_swap(m_value, other.m_value);
        return *this;
    }
    ~Ball() { arb_clear(m_value); }

    // Returns the ball holding exactly the given number, or the smallest at prec bits around it.
    static Ball of(const Integer &value);
    static Ball of(const Rational &value, slong prec);

    arb_struct *get() { return m_value; }
    const arb_struct *get() const { return m_value; }

private:
    arb_t m_value;
};

// A polynomial with whole-number coefficients.
class IntegerPolynomial
{
public:
    IntegerPolynomial() { fmpz_poly_init(m_value); }
    IntegerPolynomial(const IntegerPolynomial &other)
    {
        fmpz_poly_init(m_value);
        fmpz_poly_set(m_value, other.m_value);
    }
    IntegerPolynomial(IntegerPolynomial &&other) noexcept
    {
        fmpz_poly_init(m_value);
        fmpz_poly_swap(m_value, other.m_value);
    }
    IntegerPolynomial &operator=(IntegerPolynomial other) noexcept
    {
        fmpz_poly_swap(m_value, other.m_value);
        return *this;
    }
    ~IntegerPolynomial() { fmpz_poly_clear(m_value); }

    fmpz_poly_struct *get() { return m_value; }
    const fmpz_poly_struct *get() const { return m_value; }

    // Returns the coefficient of x^degree (0 beyond the polynomial's length).
    Integer coefficient(slong degree) const;

private:
    fmpz_poly_t m_value;
};

// Returns base^exponent.
Integer power(const Integer &base, ulong exponent);
// Returns n choose k, 0 when k > n; n must not be negative.
Integer binomial(const Integer &n, ulong k);
// Returns n! for a machine-word n.
Integer factorial(ulong n);

} // namespace calculator
