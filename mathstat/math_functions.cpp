// SPDX-License-Identifier: MIT
// Square root, power, reciprocal, factorial, exponential and logarithm.
#include "mathstat/math_functions.h"

#include "engine/calculator.h"
#include "engine/display.h"
#include "engine/errors.h"
#include "engine/mathlib.h"
#include "engine/registers.h"

namespace zelk {

namespace {

// LAST X takes X and X the result; the result shows, with a tape line
// when `toTape`.
void replaceX(Calculator& calc, double result, bool toTape) {
  LASTX(calc) = X(calc);
  X(calc) = result;
  DRAWLEDONLY(calc);
  if (toTape) INSERTTAPESTR(calc);
}

}  // namespace

void FUNCT_SQUAREROOT(Calculator& calc) {
  endEntryAndEnableLift(calc);
  if (X(calc) < 0) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "cannot take the root of a negative number");
    return;
  }
  // The overflow value stands for a result already out of range: leave it
  // showing rather than pass off its root as a true one.
  if (X(calc) == mathlib::kOverflow) return;
  replaceX(calc, mathlib::sqrt(X(calc)), true);
}

void FUNCT_YTOXPOWER(Calculator& calc) {
  endEntryAndEnableLift(calc);
  const double x = X(calc);
  const double y = Y(calc);
  double whole = 0;
  mathlib::modf(x, &whole);
  if (x < 0 && y == 0) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "zero has no negative power");
    return;
  }
  if (x == 0 && y == 0) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "zero to the power zero is undefined");
    return;
  }
  if (y < 0 && x != whole) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "a negative base needs a whole exponent");
    return;
  }
  const double z = mathlib::pow(y, x);
  // 0 is refused too: an underflow, or zero to a positive power.
  if (z == mathlib::kOverflow || z == 0) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "the power is out of range");
    return;
  }
  LASTX(calc) = x;
  Y(calc) = z;
  DROPTHESTACK(calc);
  DRAWLEDONLY(calc);
  INSERTTAPESTR(calc);
}

void FUNCT_RECIPROCAL(Calculator& calc) {
  endEntryAndEnableLift(calc);
  if (X(calc) == 0) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "zero has no reciprocal");
    return;
  }
  replaceX(calc, 1 / X(calc), false);
}

// Whole numbers 0 to 99; 99! (156 digits) is the largest below the
// overflow value that the loop reaches. The product runs from the top
// factor down, each partial product rounded to a double.
void FUNCT_NFACTORIAL(Calculator& calc) {
  endEntryAndEnableLift(calc);
  const double x = X(calc);
  double whole = 0;
  mathlib::modf(x, &whole);
  if (x != whole) {
    DISPLAYERRMSG(calc, ErrorNumber::OutOfRange, "the factorial needs a whole number");
    return;
  }
  if (x < 0) {
    DISPLAYERRMSG(calc, ErrorNumber::OutOfRange, "the factorial needs a number not below 0");
    return;
  }
  if (x >= 100) {
    DISPLAYERRMSG(calc, ErrorNumber::OutOfRange, "the factorial needs a number below 100");
    return;
  }
  double product = 1;
  for (double factor = x; factor > 1; factor -= 1) product *= factor;
  replaceX(calc, product, false);
}

void FUNCT_ETOXPOWER(Calculator& calc) {
  endEntryAndEnableLift(calc);
  // Too small a result is simply 0; only overflow refuses.
  const double r = mathlib::exp(X(calc));
  if (r == mathlib::kOverflow) {
    DISPLAYERRMSG(calc, ErrorNumber::OutOfRange, "the exponential is too large");
    return;
  }
  replaceX(calc, r, true);
}

void FUNCT_NATURALLOG(Calculator& calc) {
  endEntryAndEnableLift(calc);
  if (X(calc) <= 0) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "the logarithm needs a number above 0");
    return;
  }
  const double r = mathlib::log(X(calc));
  if (r == mathlib::kOverflow) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "the logarithm is out of range");
    return;
  }
  replaceX(calc, r, true);
}

}  // namespace zelk
