// SPDX-License-Identifier: MIT
// The i solve: a halving search for the periodic rate over (0, 2).
// Seventeen passes decide whether there is a rate at all; once they have
// found one, the same halving goes on to 2^-53, every digit the display
// can show.
#include "engine/calculator.h"
#include "engine/errors.h"
#include "finance/finance_util.h"
#include "finance/tvm.h"
#include "finance/tvm_solve.h"
#include "finance/tvm_terms.h"

namespace zelk {

namespace {

// Every move halves the last one, starting from 1 at a step of 1/2; after
// seventeen moves these are the two rates farthest from the start.
constexpr double kLowestRate = 1.0 / 131072;
constexpr double kHighestRate = 2 - kLowestRate;

struct RateProblem {
  double n, pv, pmt, FV;  // pv and pmt as magnitudes, FV with its sign
  bool beg;

  // The side of the target that the value at rate r lies on: +1 when the
  // rate must rise, -1 when it must fall, 0 on an exact hit.
  int direction(double r) const {
    double work;
    if (FV == 0) {
      work = fin::presentValue(n, r, pmt, 0, beg);
    } else if (pmt == 0) {
      work = FV / COMPOUND(n, r);
    } else if (pv == 0) {
      work = fin::paymentsFutureValue(n, r, pmt, beg);
    } else {
      work = fin::presentValue(n, r, pmt, FV, beg);
    }
    // Without a present value the payments must grow to FV; with one,
    // the payments and FV must be worth pv now.
    if (pv == 0) {
      if (FV == work) return 0;
      return FV > work ? 1 : -1;
    }
    if (work == pv) return 0;
    return work >= pv ? 1 : -1;
  }
};

// The search's passes after the first seventeen: 36 more bring the step
// from 2^-17 to 2^-53, the spacing of doubles near a rate of 1.
constexpr int kRefiningPasses = 36;

// One pass of the search: look at the side of the target, halve the step,
// move. An exact hit leaves the step at 0.
struct Search {
  double curr_i = 0;
  double next_i = 1;
  double delta_i = 0.01;

  void pass(const RateProblem& p) {
    const int dir = p.direction(next_i);
    delta_i = (next_i > curr_i ? next_i - curr_i : curr_i - next_i) / 2.0f;
    curr_i = next_i;
    if (dir == 0) delta_i = 0;
    next_i = dir > 0 ? next_i + delta_i : next_i - delta_i;
  }
};

}  // namespace

void solveI(Calculator& calc) {
  const double N = FIN(calc, Reg_N);
  if (!fin::isWhole(N)) {
    DISPLAYERRMSG(calc, ErrorNumber::BadFinancialInputs, "the number of periods is not whole");
    return;
  }
  const RateProblem p{N, fin::magnitude(FIN(calc, Reg_PV)), fin::magnitude(FIN(calc, Reg_PMT)),
                      FIN(calc, Reg_FV), fin::begMode(calc)};
  const bool nothingToSolve = p.pv == 0 && p.pmt == 0 && p.FV == 0;

  Search s;
  while (!nothingToSolve && s.delta_i > 1e-5) s.pass(p);
  const double next_i = s.next_i;
  // At either end of the range the result counts only if the search
  // would turn back there; if it would go on outward, the rate that
  // solves lies outside (0, 2), or there is none.
  const bool pinned = (next_i == kLowestRate && p.direction(next_i) < 0) ||
                      (next_i == kHighestRate && p.direction(next_i) > 0);
  if (nothingToSolve || pinned) {
    DISPLAYERRMSG(calc, ErrorNumber::BadFinancialInputs, "no interest rate solves these values");
    return;
  }
  for (int k = 0; k < kRefiningPasses && s.delta_i != 0; ++k) s.pass(p);
  FIN(calc, Reg_I) = s.next_i * 100;
  fin::showResult(calc, FIN(calc, Reg_I));
}

}  // namespace zelk
