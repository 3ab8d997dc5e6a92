#pragma once

// Power series with positive coefficients, multiplied in the machine's extended floating point
// with a proved bound on each coefficient's relative error. A sum of positive terms cannot
// cancel: each rounding moves a coefficient by a few units of its last place at most, so one
// number bounds the relative error of every coefficient alike. Where the bits this keeps are
// enough, a product of many short factors then costs plain multiplications rather than balls.

#include "flint.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace calculator {

struct PositiveSeries
{
    // From x^0 up, each positive: the true coefficient c is within error * c of it.
    std::vector<long double> coefficients;
    long double error = 0;
};

// Returns sum_{j < terms} (c x)^j / j! for the positive ball c, terms above 0, or nothing where
// c is too wide or a coefficient leaves the range where products keep their bound.
std::optional<PositiveSeries> truncatedExponential(const Ball &c, std::size_t terms);

// Returns a times b up to x^(terms - 1) (terms above 0), or nothing where a coefficient leaves
// the range where products keep their bound.
std::optional<PositiveSeries> multiply(const PositiveSeries &a, const PositiveSeries &b,
                                       std::size_t terms);

// The bounds these give, from the lengths alone, so that a product's bound is known before it
// is made: truncatedExponential's for terms of a ball good to accurateBits, and multiply's for
// factors of the given lengths and bounds. A bound of 1e-6 or more is too loose to be kept.
long double exponentialError(std::size_t terms, slong accurateBits);
long double productError(std::size_t lengthA, long double errorA, std::size_t lengthB,
                         long double errorB);

// Returns balls that hold the true coefficients of s, their x^n scaled by 2^(scaleBits * n).
BallPolynomial ballsOf(const PositiveSeries &s, slong scaleBits);

// Returns how many bits each coefficient of s is good to, at least.
double accurateBits(const PositiveSeries &s);

} // namespace calculator
