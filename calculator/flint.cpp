#include "flint.h"
#include "parallel.h"

#include <unistd.h>

#include <flint/ulong_extras.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>

namespace calculator {

namespace {

// Declared as flint_set_abort's parameter is, whose noreturn clang takes as part of the type.
FLINT_NORETURN void throwFlintError()
{
    throw std::runtime_error("the arithmetic library failed (out of memory)");
}

// What exitOnAllocationFailure() writes, once it has been called.
std::atomic<const char *> failureMessage {nullptr};

// Writes the message and ends the process, calling nothing that could allocate. Where threads
// fail at once, the first says it and ends the process; the others wait for that.
[[noreturn]] void exitForMemory()
{
    static std::atomic<bool> ending {false};
    if (ending.exchange(true)) {
        for (;;)
            pause();
    }
    const char *message = failureMessage.load();
    if (message) {
        const auto ignored = write(STDERR_FILENO, message, std::strlen(message));
        const auto alsoIgnored = write(STDERR_FILENO, "\n", 1);
        (void)ignored;
        (void)alsoIgnored;
    }
    _exit(1);
}

FLINT_NORETURN void exitForFlint()
{
    exitForMemory();
}

// Allocation as GMP's and FLINT's own, but for what it does when memory runs out: FLINT's would
// write a message of its own before it aborts, GMP's abort.
void *allocate(std::size_t bytes)
{
    void *block = std::malloc(bytes);
    if (!block)
        exitForMemory();
    return block;
}

void *reallocate(void *block, std::size_t bytes)
{
    void *moved = std::realloc(block, bytes);
    if (!moved)
        exitForMemory();
    return moved;
}

void *allocateZeroed(std::size_t count, std::size_t bytes)
{
    void *block = std::calloc(count, bytes);
    if (!block)
        exitForMemory();
    return block;
}

// GMP's take the old size too, which they need not.
void *reallocateForGmp(void *block, std::size_t, std::size_t bytes)
{
    return reallocate(block, bytes);
}

void releaseForGmp(void *block, std::size_t)
{
    std::free(block);
}

} // namespace

void throwOnFlintAbort()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (!failureMessage.load())
            flint_set_abort(throwFlintError);
    });
}

void exitOnAllocationFailure(const char *message)
{
    failureMessage = message;
    mp_set_memory_functions(allocate, reallocateForGmp, releaseForGmp);
    __flint_set_memory_functions(allocate, allocateZeroed, reallocate, std::free);
    flint_set_abort(exitForFlint);
    std::set_new_handler(exitForMemory);
}

void releaseThreadMemory()
{
    flint_cleanup();
}

Ball Ball::of(const Integer &value)
{
    Ball result;
    arb_set_fmpz(result.get(), calculator::get(value));
    return result;
}

Ball Ball::of(const Rational &value, slong prec)
{
    Ball result;
    arb_set_fmpq(result.get(), calculator::get(value), prec);
    return result;
}

Integer IntegerPolynomial::coefficient(slong degree) const
{
    Integer result;
    fmpz_poly_get_coeff_fmpz(calculator::get(result), get(), degree);
    return result;
}

std::optional<std::vector<PrimePower>> primePowersOf(const Integer &n)
{
    if (!fmpz_abs_fits_ui(get(n)) || fmpz_is_zero(get(n)))
        return std::nullopt;
    n_factor_t factors;
    n_factor_init(&factors);
    n_factor(&factors, fmpz_get_ui(get(n)), 0);
    std::vector<PrimePower> powers;
    for (int i = 0; i < factors.num; ++i)
        powers.push_back({factors.p[i], ulong(factors.exp[i])});
    return powers;
}

std::vector<PrimePower> raised(std::vector<PrimePower> powers, ulong power)
{
    for (PrimePower &p : powers)
        p.exponent *= power;
    return powers;
}

namespace {

// Takes prime out of numerator up to exponent times, and returns how many times it went.
ulong takeOut(Integer &numerator, ulong prime, ulong exponent)
{
    if (fmpz_is_zero(get(numerator)))
        return 0;
    const Integer p(prime);
    const ulong found = ulong(fmpz_remove(get(numerator), get(numerator), get(p)));
    // Those beyond the exponent go back: they have no partner below the line.
    if (found > exponent)
        numerator = numerator * power(p, found - exponent);
    return std::min(found, exponent);
}

// Returns numerator / denominator, which are in lowest terms already, without checking.
Rational inLowestTerms(Integer numerator, Integer denominator)
{
    Rational result;
    fmpz_swap(fmpq_numref(get(result)), get(numerator));
    fmpz_swap(fmpq_denref(get(result)), get(denominator));
    return result;
}

} // namespace

Factored overPowers(Integer numerator, const std::vector<PrimePower> &powers,
                    const std::vector<ulong> &valuations)
{
    if (fmpz_is_zero(get(numerator)))
        return {Rational(), std::vector<PrimePower> {}};
    Integer denominator(1);
    Integer common(1); // the powers taken out by the valuations given, divided out at once
    std::vector<PrimePower> left;
    for (std::size_t i = 0; i < powers.size(); ++i) {
        const PrimePower &p = powers[i];
        ulong taken = 0;
        if (i < valuations.size()) {
            taken = std::min(valuations[i], p.exponent);
            if (p.prime == 2)
                fmpz_fdiv_q_2exp(get(numerator), get(numerator), taken);
            else
                common = common * power(Integer(p.prime), taken);
        } else {
            taken = takeOut(numerator, p.prime, p.exponent);
        }
        const ulong exponent = p.exponent - taken;
        if (exponent > 0) {
            denominator = denominator * power(Integer(p.prime), exponent);
            left.push_back({p.prime, exponent});
        }
    }
    fmpz_divexact(get(numerator), get(numerator), get(common));
    return {inLowestTerms(std::move(numerator), std::move(denominator)), std::move(left)};
}

ulong risingValuation(const Integer &low, ulong count, ulong prime)
{
    // The multiples of prime^j in [low, low + count - 1], for each j: each such factor holds
    // prime once more than the multiples of prime^(j - 1) count it.
    if (count == 0)
        return 0;
    const Integer last = low + Integer(count - 1);
    const Integer before = low - Integer(1);
    const Integer p(prime);
    ulong valuation = 0;
    Integer step = p;
    Integer high;
    Integer under;
    while (fmpz_cmp(get(step), get(last)) <= 0) {
        fmpz_fdiv_q(get(high), get(last), get(step));
        fmpz_fdiv_q(get(under), get(before), get(step));
        fmpz_sub(get(high), get(high), get(under));
        valuation += fmpz_get_ui(get(high));
        step = step * p;
    }
    return valuation;
}

Factored overPowerOf(Integer numerator, const Integer &base, ulong exponent)
{
    if (const auto primes = primePowersOf(base))
        return overPowers(std::move(numerator), raised(*primes, exponent));
    return {Rational(numerator, power(base, exponent)), std::nullopt};
}

Rational times(const Integer &whole, const Factored &x)
{
    if (!x.denominator) {
        Rational result(whole);
        fmpq_mul(get(result), get(result), get(x.value));
        return result;
    }
    if (fmpz_is_zero(get(whole)) || fmpz_is_zero(fmpq_numref(get(x.value))))
        return Rational();
    // The primes whole and x's denominator share leave both; the denominator's others stay.
    Integer reduced = whole;
    Integer common(1);
    for (const PrimePower &p : *x.denominator)
        common = common * power(Integer(p.prime), takeOut(reduced, p.prime, p.exponent));
    Integer denominator;
    fmpz_divexact(get(denominator), fmpq_denref(get(x.value)), get(common));
    Integer numerator;
    fmpz_mul(get(numerator), get(reduced), fmpq_numref(get(x.value)));
    return inLowestTerms(std::move(numerator), std::move(denominator));
}

Integer risingFactorial(const Integer &low, ulong count)
{
    Integer result;
    const double bits = double(count) * double(std::max<ulong>(fmpz_bits(get(low)), 1));
    if (count < 2 || bits < double(kSplitBits)) {
        fmpz_rfac_ui(get(result), get(low), count);
        return result;
    }
    const ulong half = count / 2;
    Integer lower;
    Integer upper;
    bothAtOnce([&] { lower = risingFactorial(low, half); },
               [&] { upper = risingFactorial(low + Integer(half), count - half); });
    fmpz_mul(get(result), get(lower), get(upper));
    return result;
}

Integer binomial(const Integer &n, ulong k)
{
    Integer result;
    if (fmpz_cmp_ui(get(n), k) < 0)
        return result;
    // n (n-1) ... (n-k+1) / k!, the rising factorial of n-k+1, and k! beside it.
    Integer low;
    fmpz_sub_ui(get(low), get(n), k);
    fmpz_add_ui(get(low), get(low), 1);
    Integer ways;
    bothAtOnce([&] { ways = factorial(k); }, [&] { result = risingFactorial(low, k); });
    fmpz_divexact(get(result), get(result), get(ways));
    return result;
}

Integer factorial(ulong n)
{
    Integer result;
    fmpz_fac_ui(get(result), n);
    return result;
}

} // namespace calculator
