// SPDX-License-Identifier: MIT
// Worked figures of the five solves, in END and BEG mode, and what each
// solve does to the stack, LAST X and the tape.
#include <cmath>

#include "finance/tvm.h"
#include "support/calc_fixture.h"
#include "support/row_names.h"

namespace zelk::test {
namespace {

struct SolveCase {
  const char* name;
  const char* keys;  // stores, then the solving key
  double expected;
  double tolerance;
};

void PrintTo(const SolveCase& c, std::ostream* os) {
  *os << c.name << ": " << shown(c.keys) << " gives " << shown(c.expected) << " within "
      << shown(c.tolerance);
}

class SolveFigures : public CalcTest, public ::testing::WithParamInterface<SolveCase> {};

TEST_P(SolveFigures, GivesTheFigure) {
  press(GetParam().keys);
  ASSERT_FALSE(errorShown()) << calc.display.lastErrorReason;
  EXPECT_NEAR(x(), GetParam().expected, GetParam().tolerance);
}

const double kRate = 100.0 / 131072;  // the i solve's resolution, in percent

INSTANTIATE_TEST_SUITE_P(
    Tvm, SolveFigures,
    ::testing::Values(
        SolveCase{"NLogOfPayments", "1i 1000v 100p 0f n", 11, 0},
        SolveCase{"NCountsPeriods", "10i 100v 10p 200f n", 5, 0},
        SolveCase{"NCountIsZeroWhenReached", "10i 100v 10p 50f n", 0, 0},
        SolveCase{"NGrowthOnly", "10i 100v 0p 121f n", 2, 0},
        SolveCase{"NSavings", "10i 0v 100p 331f n", 3, 0},
        SolveCase{"IJustAboveOnePercent", "12n 1000v 88.85p 0f i", 1 + kRate / 2, kRate / 2},
        SolveCase{"PVEnd", "1n 10i 110p 0f v", 100, 1e-12},
        SolveCase{"PVBeg", "bf 1n 10i 110p 0f v", 110, 1e-12},
        SolveCase{"FVEnd", "1n 10i 0v 100p f", 100, 1e-12},
        SolveCase{"FVBeg", "bf 1n 10i 0v 100p f", 110, 1e-12},
        SolveCase{"PMTEnd", "1n 10i 100v 0f p", 110, 1e-12},
        SolveCase{"PMTBeg", "bf 1n 10i 100v 0f p", 100, 1e-12},
        SolveCase{"FVIgnoresTheSignOfPV", "2n 10i 100hv 0p f", 121, 1e-12},
        SolveCase{"FVWithPositivePV", "2n 10i 100v 0p f", 121, 1e-12},
        SolveCase{"PMTWithBalloonIsNegative", "2n 10i 100v 21f p",
                  -(100 - 21 / 1.21) / (1 / 1.1 + 1 / 1.21), 1e-12},
        SolveCase{"ThirtyYearLoan", "30bn 6.5bi 200000v 0f p", 1264.136046985, 1e-8},
        // Payments at the beginning of each period; PV and FV keep
        // their own dates.
        SolveCase{"PVBegDiscountsFVOverAllPeriods", "bf 2n 10i 0p 121f v", 100, 1e-12},
        SolveCase{"FVBegGrowsPVOverAllPeriods", "bf 2n 10i 100v 0p f", 121, 1e-12},
        SolveCase{"PVBegBothTerms", "bf 2n 10i 100p 121f v", 100 + 100 / 1.1 + 100, 1e-9},
        SolveCase{"FVBegBothTerms", "bf 2n 10i 100v 100hp f", 121 - 231, 1e-9},
        SolveCase{"IBegSolvesTheBegEquation", "bf 2n 190.9090909091v 100hp 0f i", 10, kRate},
        SolveCase{"NBegSolvesTheBegEquation", "bf 10i 190.9090909091v 100hp 0f n", 2, 0},
        SolveCase{"NBegSavings", "bf 10i 0v 100p 364.1f n", 3, 0},
        SolveCase{"NBegCount", "bf 10i 100v 10p 197f n", 4, 0},
        SolveCase{"NEndCount", "10i 100v 10p 197f n", 5, 0},
        SolveCase{"IWithAllThreeValues", "10n 1000v 100hp 500f i", 6.251105709, kRate}),
    ByRowName());

using TvmSolveTest = CalcTest;

TEST_F(TvmSolveTest, NLiftsTheStackAndLeavesTheRegister) {
  press("1i 1000v 100p 0f 3\n4 n n");  // stores 4 into n, then solves
  EXPECT_EQ(x(), 11);
  EXPECT_EQ(y(), 4);
  EXPECT_EQ(z(), 3);
  EXPECT_EQ(lastx(), 4);
  EXPECT_EQ(fin(Reg_N), 4) << "the n solve shows its count only";
  EXPECT_EQ(lastTapeLine(), "11.00");
}

TEST_F(TvmSolveTest, OtherSolvesReplaceXAndWriteTheirRegister) {
  struct Case {
    const char* stores;
    char key;  // stores 4 into a register its own solve ignores, then solves
    int16_t reg;
  };
  for (const Case& c : {Case{"12n 1000v 88.85p 0f", 'i', Reg_I}, Case{"1n 10i 110p", 'v', Reg_PV},
                        Case{"1n 10i 100v", 'p', Reg_PMT}, Case{"1n 10i 100v 0p", 'f', Reg_FV}}) {
    resetToStartState(calc);
    press(std::string(c.stores) + " 3\n4 " + c.key);
    const size_t lines = tape().size();
    press(std::string(1, c.key));
    ASSERT_FALSE(errorShown()) << c.stores;
    EXPECT_EQ(x(), fin(c.reg)) << c.stores;
    EXPECT_EQ(y(), 3) << "no lift: " << c.stores;
    EXPECT_EQ(lastx(), 4) << c.stores;
    EXPECT_EQ(tape().size(), lines + 1) << c.stores;
  }
}

// The rate per period, in percent, at which n payments of pmt (and fv
// at the end) are worth pv now: a long double bisection of its own.
double referenceRate(int n, double pv, double pmt, double fv, bool beg) {
  auto worth = [&](long double r) {
    const long double v = 1 / (1 + r);
    long double sum = 0, vk = 1;
    for (int k = 1; k <= n; ++k) {
      vk *= v;
      sum += pmt * (beg ? vk / v : vk);
    }
    return sum + fv * vk - pv;
  };
  long double lo = 1e-12L, hi = 2;
  for (int k = 0; k < 200; ++k) {
    const long double mid = (lo + hi) / 2;
    (worth(mid) > 0 ? lo : hi) = mid;
  }
  return static_cast<double>((lo + hi) / 2 * 100);
}

struct RateCase {
  const char* keys;  // stores, then i
  int n;
  double pv, pmt, fv;
  bool beg;
  const char* shown;  // the display at six decimals, or nullptr
};

void PrintTo(const RateCase& c, std::ostream* os) {
  *os << shown(c.keys);
  if (c.shown != nullptr) *os << " shows " << shown(c.shown);
}

class RateToTheLastDigit : public CalcTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateToTheLastDigit, MatchesTheReference) {
  const RateCase& c = GetParam();
  press(c.keys);
  ASSERT_FALSE(errorShown()) << calc.display.lastErrorReason;
  const double ref = referenceRate(c.n, c.pv, c.pmt, c.fv, c.beg);
  // Within a fifth of the last digit the display can show: nine decimals
  // in fixed form from 1 up, six significant digits below 1.
  const double lastDigit = ref >= 1 ? 1e-9 : ref * 1e-6;
  EXPECT_NEAR(fin(Reg_I), ref, lastDigit / 5) << c.keys;
  if (c.shown != nullptr) {
    press("t6");
    EXPECT_EQ(display(), c.shown) << c.keys;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tvm, RateToTheLastDigit,
    ::testing::Values(
        // A 30-year monthly loan: 6.5 % a year, not 6.49 %.
        RateCase{"360n 200000v 1264.14p 0f i", 360, 200000, 1264.14, 0, false, "      0.541669"},
        RateCase{"5n 1000v 0p 1610.51f i", 5, 1000, 0, 1610.51, false, "     10.000000"},
        RateCase{"bf 60n 25000v 480p 0f i", 60, 25000, 480, 0, true, nullptr},
        // Near either end of the search's range.
        RateCase{"12n 1000v 83.34p 0f i", 12, 1000, 83.34, 0, false, nullptr},
        RateCase{"3n 100v 199p 0f i", 3, 100, 199, 0, false, nullptr}),
    ByKeys());

TEST_F(TvmSolveTest, IStopsOnAnExactHit) {
  press("2n 100v 0p 225f i");  // 1.5 squared: the second pass lands on it
  EXPECT_EQ(fin(Reg_I), 50);
}

TEST_F(TvmSolveTest, IGivesARateThatSolvesAllThreeValues) {
  // With PV, PMT and FV all set the search must not stop at its smallest
  // rate: the rate found gives PV back.
  press("10n 1000v 100hp 500f i");
  ASSERT_FALSE(errorShown());
  press("v");
  EXPECT_NEAR(x(), 1000, 0.1);
}

TEST_F(TvmSolveTest, NRoundsANearlyWholeCountToItself) {
  // The payment solved for 360 periods must give 360 back, not 361 from
  // the last bit of the logarithms.
  press("360n 1i 100000v 0f p n");
  EXPECT_EQ(x(), 360);
  press("bf 0f p n");
  EXPECT_EQ(x(), 360);
  press("12n .5i 0f p n");
  EXPECT_EQ(x(), 12);
}

TEST_F(TvmSolveTest, NCountsUpToAMillionPeriods) {
  // 1 growing by 1 a period at almost no interest: 999998 periods to
  // pass 999999; a million more fails (see the error cases).
  press("1x12hi 1v 1p 999999f n");
  ASSERT_FALSE(errorShown());
  EXPECT_EQ(x(), 999998);
}

TEST_F(TvmSolveTest, NStillCountsAPartPeriodAsAWholeOne) {
  for (const char* keys : {"1i 1000v 100p 0f n", "bf 1i 1000v 100p 0f n"}) {
    resetToStartState(calc);
    press(keys);
    EXPECT_EQ(x(), 11) << keys;  // 10.59 and 10.48 periods
  }
}

}  // namespace
}  // namespace zelk::test
