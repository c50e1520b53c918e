// SPDX-License-Identifier: MIT
// RND to the displayed decimals, and the integer and fractional parts.
#include "engine/calculator.h"
#include "engine/display.h"
#include "engine/mathlib.h"
#include "mathstat/math_functions.h"

namespace zelk {

namespace {

// 10 to the power of the display decimals.
constexpr int32_t kRoundScale[10] = {1,      10,      100,      1000,      10000,
                                     100000, 1000000, 10000000, 100000000, 1000000000};

}  // namespace

// Halves away from zero. Only the fractional part is scaled, so the
// integer part passes unchanged whatever the size of X, and a fraction
// that rounds up to a whole unit carries into it.
void FUNCT_ROUND(Calculator& calc) {
  // Zero rounds to itself: nothing changes, not even a running entry.
  if (X(calc) == 0) return;
  endEntryAndEnableLift(calc);
  LASTX(calc) = X(calc);
  const int16_t places = calc.display.wDecPlaces;
  const int32_t n = kRoundScale[places < 0 ? 0 : places > 9 ? 9 : places];
  double i = 0;
  const double f = mathlib::modf(X(calc), &i);
  double v = X(calc) < 0 ? f * n - 0.5 : f * n + 0.5;
  mathlib::modf(v, &v);
  X(calc) = i + v / n;
  DRAWLEDONLY(calc);
  INSERTTAPESTR(calc);
}

void FUNCT_INTG(Calculator& calc) {
  endEntryAndEnableLift(calc);
  LASTX(calc) = X(calc);
  mathlib::modf(LASTX(calc), &X(calc));
  DRAWLEDONLY(calc);
  INSERTTAPESTR(calc);
}

void FUNCT_FRAC(Calculator& calc) {
  endEntryAndEnableLift(calc);
  LASTX(calc) = X(calc);
  double whole = 0;
  X(calc) = mathlib::modf(X(calc), &whole);
  DRAWLEDONLY(calc);
  INSERTTAPESTR(calc);
}

}  // namespace zelk
