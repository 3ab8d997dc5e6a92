#pragma once

// The usual closed-form approximations to the chance that some day holds K of n people, to be
// set beside the exact value.

#include "flint.h"
#include "model.h"

#include <optional>
#include <string>
#include <vector>

namespace calculator {

enum class Approximation {
    PairCount, // 1 - e^(-n(n-1)/2d)
    Square, // 1 - e^(-n^2/2d)
    DiaconisMosteller, // the asymptotic formula of Diaconis and Mosteller (1989), for K >= 3
};

// Returns the approximations that apply to K sharing: the first two for K = 2, the third above.
std::vector<Approximation> approximationsFor(ulong atLeast);

// Returns the formula's short name, as columns are headed: "n(n-1)/2d", "n^2/2d", "DM".
std::string approximationName(Approximation approximation);

// Returns the d the formulas take: the number of days where they are equally likely, else
// 1 / sum p^2, the equally likely days in which two people share as often.
Rational effectiveDays(const Model &model);

// Returns a ball holding the formula's value for n people, K sharing and d days, at about prec
// bits; nullopt where the formula is undefined (Diaconis and Mosteller's for n >= d(K + 1)).
std::optional<Ball> approximate(Approximation approximation, const Rational &days, ulong atLeast,
                                const Integer &n, slong prec);

} // namespace calculator
