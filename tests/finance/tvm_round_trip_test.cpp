// SPDX-License-Identifier: MIT
// Round trips over a grid of loans in END and BEG mode: from a consistent
// set of five values, each solve gives back the value it replaces. Also a
// check of PV, PMT and FV against the cash flows summed one by one in
// long double.
#include <cmath>
#include <string>

#include "support/calc_fixture.h"

namespace zelk::test {
namespace {

struct Loan {
  double n, i, pv, pmt, fv;  // i in percent; pmt < 0, fv >= 0 still owed
};

// The cash-flow equation summed term by term: pv = the payments and fv,
// each discounted over the periods before it falls due.
long double presentValueBySum(const Loan& l, bool beg) {
  const long double rate = static_cast<long double>(l.i) / 100;
  long double sum = 0;
  long double discount = 1;  // 1 / (1 + rate)^k
  const int periods = static_cast<int>(l.n);
  for (int k = 1; k <= periods; ++k) {
    if (beg) sum += -static_cast<long double>(l.pmt) * discount;
    discount /= 1 + rate;
    if (!beg) sum += -static_cast<long double>(l.pmt) * discount;
  }
  return sum + l.fv * discount;
}

// A loan of `pv` over `n` periods at `rate` percent that leaves `owedShare`
// of pv owed at the end, with the payment that makes it consistent.
Loan makeLoan(int n, double rate, double pv, double owedShare, bool beg) {
  Loan l{static_cast<double>(n), rate, pv, 0, owedShare * pv};
  // The present value of a payment of 1, by the same sum.
  const long double perUnit = presentValueBySum({l.n, l.i, 0, -1, 0}, beg);
  const long double fvNow = presentValueBySum({l.n, l.i, 0, 0, l.fv}, beg);
  l.pmt = -static_cast<double>((pv - fvNow) / perUnit);
  return l;
}

const int kPeriods[] = {1, 2, 3, 7, 12, 36, 60, 120, 240, 360, 480};
const double kRates[] = {0.01, 0.1, 0.5, 1, 2.5, 7, 15, 30, 50};
const double kOwedShares[] = {0, 0.25, 1};

class RoundTrip : public CalcTest, public ::testing::WithParamInterface<bool> {
 protected:
  void load(const Loan& l) {
    calc.finance.gBegEndFlag = GetParam() ? 1 : 0;
    FIN(calc, Reg_N) = l.n;
    FIN(calc, Reg_I) = l.i;
    FIN(calc, Reg_PV) = l.pv;
    FIN(calc, Reg_PMT) = l.pmt;
    FIN(calc, Reg_FV) = l.fv;
  }
  // Presses the key twice: the first press stores the register's own
  // value back, the second solves.
  double solve(char key, int16_t reg) {
    X(calc) = FIN(calc, reg);
    press(std::string(2, key));
    EXPECT_FALSE(errorShown()) << key << ": " << calc.display.lastErrorReason;
    return x();
  }
  std::string describe(const Loan& l) {
    return "n=" + std::to_string(l.n) + " i=" + std::to_string(l.i) +
           " pmt=" + std::to_string(l.pmt) + " fv=" + std::to_string(l.fv) +
           (GetParam() ? " BEG" : " END");
  }
};

TEST_P(RoundTrip, EachSolveGivesBackItsValue) {
  const bool beg = GetParam();
  int checkedN = 0;
  for (int n = 1; n <= 480; ++n) {
    for (double rate : kRates) {
      for (double owed : kOwedShares) {
        const Loan l = makeLoan(n, rate, 150000, owed, beg);
        const std::string what = describe(l);
        const double growth = std::pow(1 + rate / 100, n);

        load(l);
        EXPECT_NEAR(solve('v', Reg_PV), l.pv, 1e-9 * l.pv) << what;
        load(l);
        EXPECT_NEAR(std::fabs(solve('p', Reg_PMT)), -l.pmt, 1e-9 * -l.pmt) << what;
        // FV is the difference of two terms of about pv × growth.
        load(l);
        EXPECT_NEAR(solve('f', Reg_FV), l.fv, 1e-9 * std::fmax(l.fv, l.pv * growth)) << what;
        load(l);
        const double i = solve('i', Reg_I);
        if (beg && n == 1 && owed == 0) {
          // One payment made now repays the loan at any rate: the rate
          // found need only solve it.
          EXPECT_NEAR(solve('v', Reg_PV), l.pv, 1e-9 * l.pv) << what;
        } else {
          EXPECT_NEAR(i, l.i, 100.0 / 131072) << what;
        }

        // n is defined by the payment only while the part of the loan
        // the last payments repay is not lost in its rounding.
        if (owed == 0 && n * std::log1p(rate / 100) / growth > 1e-6) {
          load(l);
          EXPECT_EQ(solve('n', Reg_N), l.n) << what;
          ++checkedN;
        }
      }
    }
  }
  EXPECT_GT(checkedN, 2000);
}

TEST_P(RoundTrip, AgreesWithTheCashFlowsSummedOneByOne) {
  const bool beg = GetParam();
  for (int n : kPeriods) {
    for (double rate : kRates) {
      // An arbitrary payment and balloon, not tied to the loan.
      const Loan l{static_cast<double>(n), rate, 80000, -900, 25000};
      const std::string what = describe(l);
      const long double pv = presentValueBySum(l, beg);
      const long double growth = std::pow(1 + static_cast<long double>(rate) / 100, n);

      load(l);
      EXPECT_NEAR(solve('v', Reg_PV), static_cast<double>(pv), 1e-10 * static_cast<double>(pv))
          << what;
      // FV that leaves the stored PV: (pv - payments now) grown over n.
      const long double paymentsNow = presentValueBySum({l.n, l.i, 0, l.pmt, 0}, beg);
      const long double fv = (l.pv - paymentsNow) * growth;
      load(l);
      EXPECT_NEAR(solve('f', Reg_FV), static_cast<double>(fv),
                  1e-10 * static_cast<double>(l.pv * growth))
          << what;
      // PMT for the stored PV and FV, by magnitude.
      const long double fvNow = presentValueBySum({l.n, l.i, 0, 0, l.fv}, beg);
      const long double perUnit = presentValueBySum({l.n, l.i, 0, -1, 0}, beg);
      const long double pmt = (l.pv - fvNow) / perUnit;
      load(l);
      EXPECT_NEAR(std::fabs(solve('p', Reg_PMT)), std::fabs(static_cast<double>(pmt)),
                  1e-10 * static_cast<double>(l.pv / perUnit))
          << what;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, RoundTrip, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Beg" : "End"; });

}  // namespace
}  // namespace zelk::test
