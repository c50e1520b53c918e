// AMORT, which splits a number of payments into interest and principal,
// and INT, simple interest on 360- and 365-day years.
#include "finance/amortization.h"

#include <cstdint>

#include "engine/calculator.h"
#include "engine/display.h"
#include "engine/errors.h"
#include "engine/registers.h"
#include "finance/finance_util.h"
#include "mathstat/mathlib.h"

namespace zelk {

namespace {

// One pass per payment: a million keeps the key quick.
constexpr double kMaxPayments = 1000000;

// The whole part toward zero, as modf gives it (but for the sign of a
// zero, which no sum here can show). A library call costs more than the
// rest of a payment's arithmetic, so the loop converts instead; every
// double from 2^52 up is whole already.
double wholePart(double v) {
  if (!(fin::magnitude(v) < 4503599627370496.0)) return v;
  return static_cast<double>(static_cast<int64_t>(v));
}

}  // namespace

void FUNCT_AMORT(Calculator& calc) {
  endEntryAndEnableLift(calc);
  const double count = X(calc);
  if (count <= 0 || !fin::isWhole(count)) {
    DISPLAYERRMSG(calc, ErrorNumber::BadFinancialInputs, "the number of payments is not whole");
    return;
  }
  if (FIN(calc, Reg_PV) <= 0) {
    DISPLAYERRMSG(calc, ErrorNumber::BadFinancialInputs, "no loan balance to amortize");
    return;
  }
  if (FIN(calc, Reg_PMT) == 0) {
    DISPLAYERRMSG(calc, ErrorNumber::BadFinancialInputs, "no payment");
    return;
  }
  if (count > kMaxPayments) {
    DISPLAYERRMSG(calc, ErrorNumber::BadFinancialInputs, "more than a million payments");
    return;
  }
  LASTX(calc) = X(calc);
  LIFTTHESTACK(calc);
  LIFTTHESTACK(calc);
  const double I = FIN(calc, Reg_I);
  const double pmt = fin::magnitude(FIN(calc, Reg_PMT));
  // The sums run in locals (the same additions in the same order) and
  // land in X, Y and PV once the last payment is done.
  double interest = 0;
  double principal = 0;
  double PV = FIN(calc, Reg_PV);
  double currPmtNum = 0;
  while (currPmtNum < count) {
    // Interest is charged in whole cents, a half cent upward.
    const double intPd = wholePart(PV * I + 0.5) / 100.0f;
    const double prinPd = pmt - intPd;
    interest = interest + intPd;
    principal = principal + prinPd;
    PV = PV - prinPd;
    currPmtNum = currPmtNum + 1;
  }
  X(calc) = interest;
  Y(calc) = principal;
  FIN(calc, Reg_PV) = PV;
  FIN(calc, Reg_N) = FIN(calc, Reg_N) + currPmtNum;
  DRAWLEDONLY(calc);
  INSERTTAPESTR(calc);
}

void FUNCT_SIMPLEINT(Calculator& calc) {
  endEntryAndEnableLift(calc);
  const double N = FIN(calc, Reg_N);
  const double PV = FIN(calc, Reg_PV);
  const double I = FIN(calc, Reg_I);
  if (!fin::isWhole(N) || PV == 0 || I <= 0 || N <= 0) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "no whole number of days, principal or rate");
    return;
  }
  LASTX(calc) = X(calc);
  T(calc) = X(calc);
  const double x = fin::magnitude(PV);
  X(calc) = N * (I / 100.0f) * x / 360.0f;
  Y(calc) = x;
  Z(calc) = N * (I / 100.0f) * x / 365.0f;
  DRAWLEDONLY(calc);
  INSERTTAPESTR(calc);
}

}  // namespace zelk
