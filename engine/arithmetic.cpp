// SPDX-License-Identifier: MIT
// + - x / and the three percentages.
#include "engine/arithmetic.h"

#include <cmath>

#include "engine/calculator.h"
#include "engine/display.h"
#include "engine/errors.h"
#include "engine/mathlib.h"
#include "engine/registers.h"

namespace zelk {

namespace {

// LAST X takes X, Y takes the result, the stack drops, the result shows.
void twoOperandResult(Calculator& calc, double result) {
  LASTX(calc) = X(calc);
  Y(calc) = result;
  DROPTHESTACK(calc);
  DRAWLEDONLY(calc);
  INSERTTAPESTR(calc);
}

// LAST X takes X and X the percentage; the base stays in Y.
void percentResult(Calculator& calc, double result) {
  LASTX(calc) = X(calc);
  X(calc) = result;
  DRAWLEDONLY(calc);
  INSERTTAPESTR(calc);
}

// 2^-48: a sum this much smaller than its larger operand is what binary
// fractions leave of an exact zero (0.1 + 0.2 - 0.3), far below the
// cents of any sum of money.
constexpr double kCancelledBelow = 1.0 / 281474976710656.0;

// The sum or difference `result` of `a` and `b`, with the noise of a
// cancellation taken off: exactly +0 when both operands are nonzero and
// finite and the result is at most 2^-48 of the larger in magnitude.
double withoutCancellationNoise(double a, double b, double result) {
  if (a == 0 || b == 0 || !std::isfinite(a) || !std::isfinite(b)) return result;
  const double larger = std::fabs(a) > std::fabs(b) ? std::fabs(a) : std::fabs(b);
  return std::fabs(result) <= larger * kCancelledBelow ? 0.0 : result;
}

}  // namespace

void FUNCT_ADD(Calculator& calc) {
  endEntryAndEnableLift(calc);
  twoOperandResult(calc, withoutCancellationNoise(Y(calc), X(calc), Y(calc) + X(calc)));
}

void FUNCT_SUBTRACT(Calculator& calc) {
  endEntryAndEnableLift(calc);
  twoOperandResult(calc, withoutCancellationNoise(Y(calc), X(calc), Y(calc) - X(calc)));
}

void FUNCT_MULTIPLY(Calculator& calc) {
  endEntryAndEnableLift(calc);
  twoOperandResult(calc, Y(calc) * X(calc));
}

void FUNCT_DIVIDE(Calculator& calc) {
  endEntryAndEnableLift(calc);
  if (X(calc) == 0) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "cannot divide by zero");
    return;
  }
  twoOperandResult(calc, Y(calc) / X(calc));
}

void FUNCT_PERCENT(Calculator& calc) {
  endEntryAndEnableLift(calc);
  const double p = X(calc) * Y(calc) / 100.0f;
  if (p == mathlib::kOverflow) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "the percentage is too large");
    return;
  }
  percentResult(calc, p);
}

void FUNCT_DELTAPCT(Calculator& calc) {
  endEntryAndEnableLift(calc);
  if (Y(calc) == 0) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "no change from a base of zero");
    return;
  }
  percentResult(calc, (X(calc) - Y(calc)) / Y(calc) * 100.0f);
}

void FUNCT_PERCENTT(Calculator& calc) {
  endEntryAndEnableLift(calc);
  if (Y(calc) == 0) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "no share of a total of zero");
    return;
  }
  percentResult(calc, X(calc) / Y(calc) * 100.0f);
}

}  // namespace zelk
