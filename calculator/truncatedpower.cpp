#include "algorithms.h"

#include <algorithm>

namespace calculator {

// Returns p^m truncated to its first `terms` coefficients, for p with a constant term above zero.
// By the recurrence that p g' = m p' g gives for g = p^m (J. C. P. Miller's), each coefficient
// takes deg p products of a large by a small number, where squaring would multiply large
// polynomials: g_n = sum_{k=1}^{deg p} ((m + 1) k - n) p_k g_{n-k} / (n p_0).
IntegerPolynomial truncatedPower(const IntegerPolynomial &p, ulong m, slong terms,
                                 const Budget &budget)
{
    IntegerPolynomial g;
    const slong degree = fmpz_poly_degree(p.get());
    fmpz_poly_fit_length(g.get(), terms);
    const fmpz *pc = p.get()->coeffs;
    fmpz *gc = g.get()->coeffs;
    fmpz_pow_ui(gc + 0, pc + 0, m);
    Integer sum;
    Integer factor;
    for (slong n = 1; n < terms; ++n) {
        if (n % 32 == 0)
            budget.poll();
        fmpz_zero(get(sum));
        for (slong k = 1; k <= std::min(n, degree); ++k) {
            // ((m + 1) k - n) p_k, which may be negative.
            fmpz_set_ui(get(factor), m + 1);
            fmpz_mul_si(get(factor), get(factor), k);
            fmpz_sub_si(get(factor), get(factor), n);
            fmpz_mul(get(factor), get(factor), pc + k);
            fmpz_addmul(get(sum), get(factor), gc + n - k);
        }
        fmpz_mul_si(get(factor), pc + 0, n);
        fmpz_divexact(gc + n, get(sum), get(factor));
    }
    _fmpz_poly_set_length(g.get(), terms);
    _fmpz_poly_normalise(g.get());
    return g;
}

// Returns p^m (m above 0) truncated to its first `terms` coefficients, in balls at prec bits:
// by squaring from the highest bit of m down, each set bit then multiplying by the short p. The
// budget is polled between products, so that a stop waits for one product at the most.
BallPolynomial truncatedPower(const BallPolynomial &p, ulong m, slong terms, slong prec,
                              const Budget &budget)
{
    BallPolynomial truncated = p;
    arb_poly_truncate(truncated.get(), terms);
    const auto times = [terms, prec](const BallPolynomial &a, const BallPolynomial &b) {
        std::optional<BallPolynomial> product(std::in_place);
        arb_poly_mullow(product->get(), a.get(), b.get(), terms, prec);
        return product;
    };
    return *powerOf(truncated, m, times, budget);
}

} // namespace calculator
