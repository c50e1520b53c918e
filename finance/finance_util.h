// SPDX-License-Identifier: MIT
// Small helpers the financial keys share: reading the registers as the
// keys see them and showing a result the way every solve does.
#pragma once

#include "engine/calculator.h"
#include "engine/display.h"
#include "engine/mathlib.h"

namespace zelk::fin {

// Sign dropped; written out so that no library call is involved.
inline double magnitude(double v) { return v < 0 ? -v : v; }

inline bool isWhole(double v) {
  double whole;
  return mathlib::modf(v, &whole) == 0;
}

// Neither NaN nor an infinity.
inline bool isFiniteNumber(double v) { return v >= -mathlib::kOverflow && v <= mathlib::kOverflow; }

// The interest rate register as a fraction per period.
inline double rate(Calculator& calc) { return FIN(calc, Reg_I) / 100.0f; }

inline bool begMode(const Calculator& calc) { return calc.finance.gBegEndFlag != 0; }

// LAST X keeps the consumed X, X shows the result and the tape records it.
inline void showResult(Calculator& calc, double value) {
  LASTX(calc) = X(calc);
  X(calc) = value;
  DRAWLEDONLY(calc);
  INSERTTAPESTR(calc);
}

}  // namespace zelk::fin
