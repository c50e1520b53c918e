// SPDX-License-Identifier: MIT
// The PV, PMT and FV solves. PV and PMT work with the magnitudes of PV
// and PMT and the signed FV; FV works with the magnitude of PV and the
// signed PMT.
#include "finance/tvm_solve.h"

#include "engine/calculator.h"
#include "engine/errors.h"
#include "finance/finance_util.h"
#include "finance/tvm.h"
#include "finance/tvm_terms.h"

namespace zelk {

using fin::magnitude;

// Each refusal returns before anything is stored, so a failed solve leaves PV and X as they were.
void solvePV(Calculator& calc) {
  const double N = FIN(calc, Reg_N);
  const double PMT = FIN(calc, Reg_PMT);
  const double FV = FIN(calc, Reg_FV);
  if (N == 0 || FIN(calc, Reg_I) == 0) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "no periods or no interest rate");
    return;
  }
  if (FV == 0 && PMT == 0) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "no payment and no future value");
    return;
  }
  const double pv = fin::presentValue(N, fin::rate(calc), magnitude(PMT), FV, fin::begMode(calc));
  // The register is written as well as X, so the next solve of another key starts from this value.
  FIN(calc, Reg_PV) = pv;
  fin::showResult(calc, pv);
}

void solvePMT(Calculator& calc) {
  const double N = FIN(calc, Reg_N);
  const double pv = magnitude(FIN(calc, Reg_PV));
  const double FV = FIN(calc, Reg_FV);
  if (!fin::isWhole(N)) {
    DISPLAYERRMSG(calc, ErrorNumber::BadFinancialInputs, "the number of periods is not whole");
    return;
  }
  // Both cases make ANNUITY 0, and every branch below divides by it.
  if (N == 0 || FIN(calc, Reg_I) == 0) {
    DISPLAYERRMSG(calc, ErrorNumber::BadFinancialInputs, "no periods or no interest rate");
    return;
  }
  if (pv == 0 && FV == 0) {
    DISPLAYERRMSG(calc, ErrorNumber::BadFinancialInputs, "no present and no future value");
    return;
  }
  const double i = fin::rate(calc);
  double pmt;
  // With FV 0 the payment pays off pv and comes out positive. Otherwise it is what builds up FV,
  // less what pv already contributes, and turns negative when pv outweighs FV. For N 2, I 10 and
  // FV 210, COMPOUND times ANNUITY is 2.1: the payment is 100 with pv 0, and about 42.38 with pv
  // 100.
  if (FV == 0) {
    pmt = pv / ANNUITY(N, i);
  } else if (pv != 0) {
    pmt = FV / (COMPOUND(N, i) * ANNUITY(N, i)) - pv / ANNUITY(N, i);
  } else {
    pmt = FV / (COMPOUND(N, i) * ANNUITY(N, i));
  }
  // A payment made a period earlier needs one period's interest less.
  if (fin::begMode(calc)) pmt = pmt / (1 + i);
  FIN(calc, Reg_PMT) = pmt;
  fin::showResult(calc, pmt);
}

// N may include a part period here, unlike in solvePMT.
void solveFV(Calculator& calc) {
  const double N = FIN(calc, Reg_N);
  const double pv = magnitude(FIN(calc, Reg_PV));
  const double PMT = FIN(calc, Reg_PMT);
  if (N == 0 || FIN(calc, Reg_I) == 0) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "no periods or no interest rate");
    return;
  }
  if (pv == 0 && PMT == 0) {
    DISPLAYERRMSG(calc, ErrorNumber::Undefined, "no present value and no payment");
    return;
  }
  const double i = fin::rate(calc);
  double fv = 0;
  // The sign of PV is already dropped: N 2, I 10 and PV -100 without payments give 121.
  if (pv != 0) fv = COMPOUND(N, i) * pv;
  if (PMT != 0) fv = fv + fin::paymentsFutureValue(N, i, PMT, fin::begMode(calc));
  FIN(calc, Reg_FV) = fv;
  fin::showResult(calc, fv);
}

}  // namespace zelk
