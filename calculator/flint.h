#pragma once

// Owning wrappers for the FLINT and Arb types the calculator computes with, made from one
// template: each constructor initialises, each destructor clears, copies copy and moves swap.
// The C functions are then called on get(), so no logic pairs an init with a clear by hand. The
// numbers callers see (numbers.h) are FLINT's own cells.

// FLINT 3 holds Arb among its own headers; FLINT 2 left it to a library of its own.
#if __has_include(<flint/arb.h>)
#include <flint/acb_dft.h>
#include <flint/arb.h>
#include <flint/arb_poly.h>
#else
#include <acb_dft.h>
#include <arb.h>
#include <arb_poly.h>
#endif
#include <flint/fmpq.h>
#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>

#include "numbers.h"

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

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

// The calculator's numbers compute on FLINT's cells: an Integer's is an fmpz, a Rational's two
// make an fmpq. Only the calculator reaches them.
class NumberCells
{
public:
    static fmpz *of(Integer &value) { return value.get(); }
    static const fmpz *of(const Integer &value) { return value.get(); }
    static fmpq *of(Rational &value) { return reinterpret_cast<fmpq *>(value.cells()); }
    static const fmpq *of(const Rational &value)
    {
        return reinterpret_cast<const fmpq *>(value.cells());
    }

private:
    static_assert(std::is_same_v<fmpz, long>);
    static_assert(sizeof(fmpq) == sizeof(Rational::Cells) && offsetof(fmpq, den) == sizeof(long));
};
inline fmpz *get(Integer &value)
{
    return NumberCells::of(value);
}
inline const fmpz *get(const Integer &value)
{
    return NumberCells::of(value);
}
inline fmpq *get(Rational &value)
{
    return NumberCells::of(value);
}
inline const fmpq *get(const Rational &value)
{
    return NumberCells::of(value);
}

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

// Makes FLINT's fatal errors (an allocation that fails, a division by zero) throw
// std::runtime_error instead of ending the process, once for the whole process. What FLINT was
// computing then is abandoned, its memory not given back.
void throwOnFlintAbort();

// A prime and its power in a number.
struct PrimePower
{
    ulong prime = 0;
    ulong exponent = 0;
};
// Returns the prime factors of n, if it fits a machine word (and is not 0), else nullopt.
std::optional<std::vector<PrimePower>> primePowersOf(const Integer &n);
// Returns those of n^power, from n's.
std::vector<PrimePower> raised(std::vector<PrimePower> powers, ulong power);

// A fraction whose denominator's primes are known, where it has them: then a product with it
// is brought to lowest terms by those primes alone, without a greatest common divisor of large
// numbers.
struct Factored
{
    Rational value;
    std::optional<std::vector<PrimePower>> denominator;
};
// Returns numerator over the product of the powers, in lowest terms, the primes taken out of the
// numerator as far as they go: as far as valuations[i] says for the powers it has a valuation
// of (the power of that prime in the numerator, where it is known without dividing), else by
// dividing.
Factored overPowers(Integer numerator, const std::vector<PrimePower> &powers,
                    const std::vector<ulong> &valuations = {});
// Returns the power of prime in low (low + 1) ... (low + count - 1), for low above 0.
ulong risingValuation(const Integer &low, ulong count, ulong prime);
// Returns numerator / base^exponent in lowest terms: by the base's primes where it fits a word,
// else by a greatest common divisor (and then without the primes).
Factored overPowerOf(Integer numerator, const Integer &base, ulong exponent);
// Returns whole * x in lowest terms.
Rational times(const Integer &whole, const Factored &x);

// Returns low (low + 1) ... (low + count - 1), 1 for no factors; a product of many megabits in
// halves on the spare cores.
Integer risingFactorial(const Integer &low, ulong count);
// Returns n choose k, 0 when k > n; n must not be negative.
Integer binomial(const Integer &n, ulong k);
// Returns n! for a machine-word n.
Integer factorial(ulong n);

} // namespace calculator
