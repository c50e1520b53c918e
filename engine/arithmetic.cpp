// SPDX-License-Identifier: MIT
// + - x / and the three percentages.
#include "engine/arithmetic.h"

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

}  // namespace

void FUNCT_ADD(Calculator& calc) {
  endEntryAndEnableLift(calc);
  twoOperandResult(calc, Y(calc) + X(calc));
}

void FUNCT_SUBTRACT(Calculator& calc) {
  endEntryAndEnableLift(calc);
  twoOperandResult(calc, Y(calc) - X(calc));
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
