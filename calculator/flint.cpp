#include "flint.h"

#include <unistd.h>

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
    arb_set_fmpz(result.get(), value.get());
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
    fmpz_poly_get_coeff_fmpz(result.get(), get(), degree);
    return result;
}

Integer binomial(const Integer &n, ulong k)
{
    Integer result;
    if (fmpz_cmp_ui(n.get(), k) < 0)
        return result;
    // n (n-1) ... (n-k+1) / k!, the rising factorial of n-k+1.
    Integer low;
    fmpz_sub_ui(low.get(), n.get(), k);
    fmpz_add_ui(low.get(), low.get(), 1);
    fmpz_rfac_ui(result.get(), low.get(), k);
    fmpz_divexact(result.get(), result.get(), factorial(k).get());
    return result;
}

Integer factorial(ulong n)
{
    Integer result;
    fmpz_fac_ui(result.get(), n);
    return result;
}

} // namespace calculator
