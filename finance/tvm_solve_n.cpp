// SPDX-License-Identifier: MIT
// The n solve: the number of periods from the other four registers,
// rounded up to a whole count, shown in X; the n register keeps its value.
#include "engine/calculator.h"
#include "engine/display.h"
#include "engine/errors.h"
#include "engine/mathlib.h"
#include "engine/registers.h"
#include "finance/finance_util.h"
#include "finance/tvm_solve.h"

namespace zelk {

namespace {

// Far beyond any real loan (2700 years of daily payments); also the end
// for the negative rates whose running total never reaches FV.
constexpr long kMaxPeriods = 1000000;

// ln(num) / ln(base), or false when a logarithm would get an argument of
// 0 or below or the quotient is no finite number.
bool logQuotient(double num, double base, double* out) {
  if (!(num > 0) || !(base > 0)) return false;
  *out = mathlib::log(num) / mathlib::log(base);
  return fin::isFiniteNumber(*out);
}

// Periods until a deposit of pv, growing at rate i with pmt added each
// period, reaches fv (0 when it already does); false past the limit.
bool countPeriods(double pv, double pmt, double fv, double i, bool beg, double* out) {
  double runningTot = pv;
  long count = 0;
  while (fv > runningTot) {
    if (count == kMaxPeriods) return false;
    if (beg) runningTot = runningTot + pmt;
    runningTot = runningTot * i + runningTot;
    if (!beg) runningTot = runningTot + pmt;
    ++count;
  }
  *out = static_cast<double>(count);
  return true;
}

// Logarithms of values that went through a few roundings land a few
// units in the last place beside a whole count; that is no part period.
constexpr double kWholeTolerance = 1e-9;

// A part period counts as a whole one: 10.59 gives 11, -2.5 gives -1.
double roundedCount(double n) {
  double whole;
  const double part = mathlib::modf(n, &whole);
  if (fin::magnitude(part) <= kWholeTolerance * fin::magnitude(n)) return whole;
  return whole + 1;
}

}  // namespace

void solveN(Calculator& calc) {
  const double I = FIN(calc, Reg_I);
  const double PV = FIN(calc, Reg_PV);
  const double PMT = FIN(calc, Reg_PMT);
  const double FV = FIN(calc, Reg_FV);
  if (I == 0) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "no interest rate");
    return;
  }
  if ((FV == 0 && PMT == 0) || (PV == 0 && FV == 0) || (PV == 0 && PMT == 0)) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "too few values to count periods");
    return;
  }
  const double i = fin::rate(calc);
  const double pv = fin::magnitude(PV);
  const double pmt = fin::magnitude(PMT);
  const bool beg = fin::begMode(calc);
  // A payment at the beginning of a period is worth one at its end grown
  // by a period's interest.
  const double endPmt = beg ? pmt * (1 + i) : pmt;
  double n = 0;
  bool ok;
  if (PMT == 0) {
    ok = logQuotient(FV / pv, i + 1, &n);
  } else if (FV == 0) {
    ok = logQuotient(1 - i * pv / endPmt, i + 1, &n);
    n = fin::magnitude(n);
  } else if (PV == 0) {
    ok = logQuotient(FV * i / endPmt + 1, i + 1, &n);
  } else {
    ok = countPeriods(pv, pmt, FV, i, beg, &n);
  }
  if (!ok) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "no number of periods solves these values");
    return;
  }
  LASTX(calc) = X(calc);
  LIFTTHESTACK(calc);
  X(calc) = roundedCount(n);
  DRAWLEDONLY(calc);
  INSERTTAPESTR(calc);
}

}  // namespace zelk
