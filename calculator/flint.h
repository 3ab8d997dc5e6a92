#pragma once

// Owning wrappers for the FLINT and Arb types the calculator computes with, made from one
// template: each constructor initialises, each destructor clears, copies copy and moves swap.
// The C functions are then called on get(), so no logic pairs an init with a clear by hand.

// FLINT 3 holds Arb among its own headers; FLINT 2 left it to a library of its own.
#if __has_include(<flint/arb.h>)
#include <flint/arb.h>
#include <flint/arb_poly.h>
#else
#include <arb.h>
#include <arb_poly.h>
#endif
#include <flint/fmpq.h>
#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>

#include <concepts>
#include <string>
#include <type_traits>

namespace calculator {

// The C type behind a wrapper, with its init, clear, set and swap functions, which FLINT and Arb
// name alike after the type's prefix.
#define CALCULATOR_FLINT_TRAITS(Traits, Type, prefix)                                              \
    struct Traits                                                                                  \
    {                                                                                              \
        using Value = Type;                                                                        \
        static void init(Type *x) { prefix##_init(x); }                                            \
        static void clear(Type *x) { prefix##_clear(x); }                                          \
        static void set(Type *x, const Type *y) { prefix##_set(x, y); }                            \
        static void swap(Type *x, Type *y) { prefix##_swap(x, y); }                                \
    };
CALCULATOR_FLINT_TRAITS(IntegerTraits, fmpz, fmpz)
CALCULATOR_FLINT_TRAITS(RationalTraits, fmpq, fmpq)
CALCULATOR_FLINT_TRAITS(BallTraits, arb_struct, arb)
CALCULATOR_FLINT_TRAITS(PolynomialTraits, fmpz_poly_struct, fmpz_poly)
CALCULATOR_FLINT_TRAITS(BallPolynomialTraits, arb_poly_struct, arb_poly)
#undef CALCULATOR_FLINT_TRAITS

// Owns one FLINT or Arb value: constructed initialised (to zero), copied by value, moved by swap.
template<typename Traits> class Owned
{
public:
    using Value = typename Traits::Value;

    Owned() { Traits::init(&m_value); }
    Owned(const Owned &other)
    {
        Traits::init(&m_value);
        Traits::set(&m_value, &other.m_value);
    }
    Owned(Owned &&other) noexcept
    {
        Traits::init(&m_value);
        Traits::swap(&m_value, &other.m_value);
    }
    Owned &operator=(Owned other) noexcept
    {
        Traits::swap(&m_value, &other.m_value);
        return *this;
    }
    ~Owned() { Traits::clear(&m_value); }

    Value *get() { return &m_value; }
    const Value *get() const { return &m_value; }

private:
    Value m_value;
};

// A whole number of any size.
class Integer : public Owned<IntegerTraits>
{
public:
    Integer() = default;
    template<std::integral T> explicit Integer(T value)
    {
        if constexpr (std::is_signed_v<T>)
            fmpz_set_si(get(), slong(value));
        else
            fmpz_set_ui(get(), ulong(value));
    }

    // Returns the value in decimal, with a leading '-' when negative.
    std::string toString() const;
    // Returns whether the value fits an unsigned machine word.
    bool fitsUnsigned() const { return fmpz_sgn(get()) >= 0 && fmpz_abs_fits_ui(get()); }
    // Returns the value as an unsigned machine word. Throws std::range_error where it does not
    // fit one.
    ulong toUnsigned() const;
    // Returns the number of bits of the absolute value (0 for zero).
    ulong bits() const { return fmpz_bits(get()); }
    // Returns the nearest double, for estimates of cost; beyond its range, infinity.
    double toDouble() const { return fmpz_get_d(get()); }

    friend int compare(const Integer &a, const Integer &b) { return fmpz_cmp(a.get(), b.get()); }
    friend bool operator==(const Integer &a, const Integer &b) { return compare(a, b) == 0; }
    friend bool operator<(const Integer &a, const Integer &b) { return compare(a, b) < 0; }
    friend bool operator<=(const Integer &a, const Integer &b) { return compare(a, b) <= 0; }
    friend bool operator>(const Integer &a, const Integer &b) { return compare(a, b) > 0; }
    friend bool operator>=(const Integer &a, const Integer &b) { return compare(a, b) >= 0; }
    friend Integer operator+(const Integer &a, const Integer &b);
    friend Integer operator-(const Integer &a, const Integer &b);
    friend Integer operator*(const Integer &a, const Integer &b);
};

// A fraction of whole numbers, always in lowest terms with a positive denominator.
class Rational : public Owned<RationalTraits>
{
public:
    Rational() = default;
    // Returns numerator / denominator in lowest terms. Throws std::domain_error for a zero
    // denominator.
    Rational(const Integer &numerator, const Integer &denominator);
    explicit Rational(const Integer &value);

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
};

// A real number known to lie in a ball: a midpoint and a radius, both exact binary numbers.
class Ball : public Owned<BallTraits>
{
public:
    // Returns the ball holding exactly the given number, or the smallest at prec bits around it.
    static Ball of(const Integer &value);
    static Ball of(const Rational &value, slong prec);
};

// A polynomial with whole-number coefficients.
class IntegerPolynomial : public Owned<PolynomialTraits>
{
public:
    // Returns the coefficient of x^degree (0 beyond the polynomial's length).
    Integer coefficient(slong degree) const;
};

// A polynomial whose coefficients are balls.
class BallPolynomial : public Owned<BallPolynomialTraits>
{ };

// Gives back the memory FLINT and Arb keep for the calling thread (their caches of numbers and
// constants). A thread that computed with them calls it before it ends, once its values are gone.
void releaseThreadMemory();

// Makes FLINT's fatal errors (an allocation that fails, a division by zero) throw
// std::runtime_error instead of ending the process, once for the whole process. What FLINT was
// computing then is abandoned, its memory not given back.
void throwOnFlintAbort();

// Makes every failed allocation, by GMP, by FLINT or by operator new, on any thread, write
// message and a newline on standard error and end the process with status 1, for a program that
// has no use for the half-done work; throwOnFlintAbort() then leaves FLINT's errors to it.
void exitOnAllocationFailure(const char *message);

// Returns base^exponent.
Integer power(const Integer &base, ulong exponent);
// Returns n choose k, 0 when k > n; n must not be negative.
Integer binomial(const Integer &n, ulong k);
// Returns n! for a machine-word n.
Integer factorial(ulong n);

} // namespace calculator
