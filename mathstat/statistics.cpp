// SPDX-License-Identifier: MIT
// The six running sums of the pairs (x from X, y from Y) and the means and
// sample standard deviations derived from them.
#include "mathstat/statistics.h"

#include "engine/calculator.h"
#include "engine/display.h"
#include "engine/errors.h"
#include "engine/mathlib.h"
#include "engine/registers.h"

namespace zelk {

namespace {

// Adds (sign = 1) or removes (sign = -1) the pair in X and Y, in the order
// the sums are kept, then shows the new count. The count is not checked:
// removing a pair that was never added is the user's business.
void accumulatePair(Calculator& calc, double sign) {
  endEntryAndEnableLift(calc);
  const double x = X(calc);
  const double y = Y(calc);
  DATA(calc, Reg_En) += sign * 1.0;
  DATA(calc, Reg_Ex) += sign * x;
  DATA(calc, Reg_Ex2) += sign * (x * x);
  DATA(calc, Reg_Ey) += sign * y;
  DATA(calc, Reg_Ey2) += sign * (y * y);
  DATA(calc, Reg_Exy) += sign * (x * y);
  LASTX(calc) = x;
  X(calc) = DATA(calc, Reg_En);
  DRAWLEDONLY(calc);
}

}  // namespace

void FUNCT_CLRSTATREGS(Calculator& calc) {
  endEntryAndEnableLift(calc);
  LASTX(calc) = X(calc);
  for (int16_t r = Reg_En; r <= Reg_Exy; ++r) DATA(calc, r) = 0.0;
  for (gDataReg& s : calc.regs.gStackRegs) s.gRegister = 0.0;
  DRAWLEDONLY(calc);
}

void FUNCT_EPSILONPLUS(Calculator& calc) { accumulatePair(calc, 1.0); }

void FUNCT_EPSILONLESS(Calculator& calc) { accumulatePair(calc, -1.0); }

void FUNCT_CALCMEAN(Calculator& calc) {
  endEntryAndEnableLift(calc);
  const double n = DATA(calc, Reg_En);
  if (n == 0) {
    DISPLAYERRMSG(calc, ErrorNumber::NoMean, "no data points to average");
    return;
  }
  LASTX(calc) = X(calc);
  X(calc) = DATA(calc, Reg_Ex) / n;
  Y(calc) = DATA(calc, Reg_Ey) / n;
  DRAWLEDONLY(calc);
  INSERTTAPESTR(calc);
}

void FUNCT_WEIGHTEDAVG(Calculator& calc) {
  endEntryAndEnableLift(calc);
  if (DATA(calc, Reg_Ex) == 0) {
    DISPLAYERRMSG(calc, ErrorNumber::NoMean, "the weights sum to zero");
    return;
  }
  LASTX(calc) = X(calc);
  X(calc) = DATA(calc, Reg_Exy) / DATA(calc, Reg_Ex);
  DRAWLEDONLY(calc);
  INSERTTAPESTR(calc);
}

// Sample deviations from the sums alone, s² = (nΣv² − (Σv)²) / (n(n − 1)).
// A variance of x that is not positive refuses; one of y shows as 0.
void FUNCT_CALCSTDDEV(Calculator& calc) {
  endEntryAndEnableLift(calc);
  const double n = DATA(calc, Reg_En);
  double numer = n * DATA(calc, Reg_Ex2) - DATA(calc, Reg_Ex) * DATA(calc, Reg_Ex);
  const double denom = n * (n - 1);
  if (denom == 0) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "a deviation needs two or more data points");
    return;
  }
  if (!(numer / denom > 0)) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "the x values do not vary");
    return;
  }
  LASTX(calc) = X(calc);
  LIFTTHESTACK(calc);
  LIFTTHESTACK(calc);
  X(calc) = mathlib::sqrt(numer / denom);
  numer = n * DATA(calc, Reg_Ey2) - DATA(calc, Reg_Ey) * DATA(calc, Reg_Ey);
  Y(calc) = numer / denom > 0 ? mathlib::sqrt(numer / denom) : 0.0;
  DRAWLEDONLY(calc);
  INSERTTAPESTR(calc);
}

}  // namespace zelk
