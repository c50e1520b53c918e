// SPDX-License-Identifier: MIT
// The mathematics library as the calculator relies on it: the largest
// finite double for a result too large, 0 for one too small, minus that
// value for the logarithm of 0, NaN for a domain failure, and never a
// message, a trap or an errno anyone reads. Every operation calls these,
// never the standard functions.
#pragma once

#include <limits>

namespace zelk::mathlib {

inline constexpr double kOverflow = std::numeric_limits<double>::max();

double sqrt(double v);
double pow(double y, double x);
double exp(double v);
double log(double v);
// Integer part (toward zero) into *ip, fractional part returned; both
// carry the sign of v.
double modf(double v, double* ip);

// Masks every floating-point exception so that arithmetic never traps.
void maskFloatingPointExceptions();

}  // namespace zelk::mathlib
