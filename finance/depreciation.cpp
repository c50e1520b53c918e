// SPDX-License-Identifier: MIT
// Depreciation of one year of an asset's life: straight line, sum of the
// years' digits and declining balance. Results: X the year's amount, Y
// what remains after it, Z the year, T the former Y.
#include "finance/depreciation.h"

#include "engine/calculator.h"
#include "engine/display.h"
#include "engine/errors.h"
#include "engine/mathlib.h"
#include "engine/registers.h"
#include "finance/finance_util.h"

namespace zelk {

namespace {

// SOYD and DB run one pass per year, and DB counts years in 16 bits.
constexpr double kMaxYear = 32767;

}  // namespace

int16_t DEPRECINPUTOK(Calculator& calc) {
  const double PV = FIN(calc, Reg_PV);
  const double N = FIN(calc, Reg_N);
  const double year = X(calc);
  return FIN(calc, Reg_FV) <= PV && PV > 0 && N > 0 && year > 0 && fin::isWhole(year) &&
         fin::isWhole(N);
}

void FUNCT_SL(Calculator& calc) {
  endEntryAndEnableLift(calc);
  if (!DEPRECINPUTOK(calc)) {
    DISPLAYERRMSG(calc, ErrorNumber::BadFinancialInputs, "no valid cost, salvage, life and year");
    return;
  }
  LASTX(calc) = X(calc);
  LIFTTHESTACK(calc);
  LIFTTHESTACK(calc);
  const double base = FIN(calc, Reg_PV) - FIN(calc, Reg_FV);
  X(calc) = base / FIN(calc, Reg_N);
  Y(calc) = base - X(calc) * Z(calc);
  DRAWLEDONLY(calc);
  INSERTTAPESTR(calc);
}

void FUNCT_SOYD(Calculator& calc) {
  endEntryAndEnableLift(calc);
  const double year = X(calc);
  const double PV = FIN(calc, Reg_PV);
  const double FV = FIN(calc, Reg_FV);
  const double N = FIN(calc, Reg_N);
  if (!fin::isWhole(year) || year <= 0 || PV <= 0 || FV < 0 || N <= 0) {
    DISPLAYERRMSG(calc, ErrorNumber::BadFinancialInputs, "no valid cost, salvage, life and year");
    return;
  }
  if (year > kMaxYear) {
    DISPLAYERRMSG(calc, ErrorNumber::BadFinancialInputs, "the year is beyond 32767");
    return;
  }
  // Sum of the digits of a life that may end in a part year: for 4.5
  // years 1 + 2 + 3 + 4 + 4 × 0.5 = 12.5.
  double W;
  const double F = mathlib::modf(N, &W);
  const double SOYDk = (W + 1) * (F * 2.0f + W) / 2.0f;
  LIFTTHESTACK(calc);
  LIFTTHESTACK(calc);
  Y(calc) = PV - FV;
  for (double k = 1; k <= Z(calc); k = k + 1) {
    double DPN = (PV - FV) * (N - k + 1) / SOYDk;
    double cents;
    mathlib::modf(DPN * 100.0f + 0.5f, &cents);
    DPN = cents / 100.0f;
    // Years past the end of the life depreciate nothing.
    if (DPN <= 0) DPN = 0;
    X(calc) = DPN;
    Y(calc) = Y(calc) - DPN;
    if (Y(calc) < 0) Y(calc) = 0;
  }
  DRAWLEDONLY(calc);
}

void FUNCT_DB(Calculator& calc) {
  endEntryAndEnableLift(calc);
  const double year = X(calc);
  const double I = FIN(calc, Reg_I);
  const double N = FIN(calc, Reg_N);
  if (!fin::isWhole(I)) {
    DISPLAYERRMSG(calc, ErrorNumber::BadFinancialInputs,
                  "the declining-balance factor is not whole");
    return;
  }
  if (!fin::isWhole(N)) {
    DISPLAYERRMSG(calc, ErrorNumber::BadFinancialInputs, "the life is not a whole number of years");
    return;
  }
  if (N < year) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "the year lies beyond the life");
    return;
  }
  if (I <= 0 || !DEPRECINPUTOK(calc)) {
    DISPLAYERRMSG(calc, ErrorNumber::BadFinancialInputs,
                  "no valid cost, salvage, life, factor and year");
    return;
  }
  if (year > kMaxYear) {
    DISPLAYERRMSG(calc, ErrorNumber::BadFinancialInputs, "the year is beyond 32767");
    return;
  }
  LASTX(calc) = X(calc);
  LIFTTHESTACK(calc);
  LIFTTHESTACK(calc);
  const double PV = FIN(calc, Reg_PV);
  const double factor = I / 100.0f;
  // Depreciation of the years before the one asked for.
  double acc = 0;
  for (int count = static_cast<int16_t>(Z(calc)) - 1; count > 0; --count) {
    acc = (PV - acc) / N * factor + acc;
  }
  X(calc) = (PV - acc) / N * factor;
  Y(calc) = (PV - acc) - X(calc);
  DRAWLEDONLY(calc);
  INSERTTAPESTR(calc);
}

}  // namespace zelk
