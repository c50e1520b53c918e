// SPDX-License-Identifier: MIT
// Internal rates against roots known in closed form, and the discounted
// payback against a walk through the periods one at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "finance/cash_flows.h"
#include "support/row_names.h"

namespace zelk::test {
namespace {

using Rows = std::vector<CashFlowRow>;

// The rate at which `amount` now grows to `amount * factor` over n periods.
double growthRate(double factor, long n) {
  // expm1 keeps the digits of a tiny rate that forming 1 + x and subtracting 1 would lose. For
  // factor 2 over 99999 periods the logarithm divided by n is about 6.93e-6, so the result is
  // about 0.000693 %; over a billion periods it is ten thousand times smaller still.
  return static_cast<double>(std::expm1(std::log(static_cast<long double>(factor)) / n) * 100);
}

// -1 now and +2 after nearly a billion periods, in 10,000 rows.
Rows doublingOverABillionPeriods() {
  // CF0 is period 0, the zero rows fill the next (kMaxCashFlowRows - 2) * kMaxCashFlowCount
  // periods, and the 2 falls one period later. The expected root in the table uses that same
  // period count, so the two must change together.
  Rows rows{{-1, 1}};
  rows.insert(rows.end(), kMaxCashFlowRows - 2, CashFlowRow{0, kMaxCashFlowCount});
  rows.push_back({2, 1});
  return rows;
}

// The price of 99,999 payments of 1 at 0.5 % a period.
double annuityPrice() { return static_cast<double>((1 - std::pow(1.005L, -99999.0L)) / 0.005L); }

// Roots are percentages in ascending order, because they are compared with the found rates index
// by index.
struct IrrCase {
  const char* name;
  Rows rows;
  std::vector<double> roots;
  double tolerance;  // relative
};

// GoogleTest finds this overload through the argument's namespace and prints the name for a
// failing parameter, where it would otherwise fall back to dumping the struct's bytes.
void PrintTo(const IrrCase& c, std::ostream* os) { *os << c.name; }

// The instantiated suite is called CashFlow/CashFlowIrr, which is why plain TESTs further down can
// use the name CashFlowIrr without clashing with this fixture.
class CashFlowIrr : public ::testing::TestWithParam<IrrCase> {};

TEST_P(CashFlowIrr, FindsEveryRoot) {
  const IrrCase& c = GetParam();
  const InternalRates irr = internalRates(c.rows);
  // A missing or an extra root fails here, before indexing; the reason text helps when no rate was
  // found.
  ASSERT_EQ(irr.rates.size(), c.roots.size()) << irr.why;
  for (std::size_t k = 0; k < c.roots.size(); ++k) {
    // The allowance scales with the root, so a root of 0 has to be hit exactly, whatever tolerance
    // its row gives.
    EXPECT_NEAR(irr.rates[k], c.roots[k], c.tolerance * std::fabs(c.roots[k])) << "root " << k;
  }
}

// Most rows are products of factors (1 - g v) with v = 1/(1 + r), where each g gives the root (g -
// 1) * 100. For TwoRoots, -100 (1 - 1.1v)(1 - 1.2v) expands to -100, 230, -132 and so has roots 10
// and 20. A single payment is simpler: -1 now and 101 next period need 1 + r = 101, which is 10000
// %, the top of the range and still to be found.
INSTANTIATE_TEST_SUITE_P(
    CashFlow, CashFlowIrr,
    ::testing::Values(
        IrrCase{"OneRoot", {{-100, 1}, {110, 1}}, {10}, 1e-10},
        IrrCase{"AnnuityOver99999Periods", {{-annuityPrice(), 1}, {1, 99999}}, {0.5}, 1e-10},
        IrrCase{"TwoRoots", {{-100, 1}, {230, 1}, {-132, 1}}, {10, 20}, 1e-10},
        // 100 (1 - 1.05v)(1 - 1.1v)(1 - 1.3v) with v = 1/(1 + r)
        IrrCase{"ThreeRoots", {{100, 1}, {-345, 1}, {395, 1}, {-150.15, 1}}, {5, 10, 30}, 1e-10},
        IrrCase{
            "TwoRootsBetweenGridPoints", {{100, 1}, {-220.5, 1}, {121.55, 1}}, {10, 10.5}, 1e-10},
        // 100 (1 - 1.1v)(1 - 1.10011v): 1e-4 apart in 1 + r
        IrrCase{
            "TwoRootsCloseTogether", {{100, 1}, {-220.011, 1}, {121.0121, 1}}, {10, 10.011}, 1e-10},
        IrrCase{"RootsOnBothSidesOfZero", {{100, 1}, {-205, 1}, {100, 1}}, {-20, 25}, 1e-10},
        IrrCase{"RootAtZero", {{-100, 1}, {50, 1}, {50, 1}}, {0}, 0},
        IrrCase{"RootAtTheTopOfTheRange", {{-1, 1}, {101, 1}}, {10000}, 1e-10},
        IrrCase{"NearMinus99Percent", {{-100, 1}, {1, 1}}, {-99}, 1e-10},
        IrrCase{"VeryNearMinus100Percent", {{-1e7, 1}, {1, 1}}, {-99.99999}, 1e-10},
        IrrCase{"Doubling99999PeriodsLater",
                {{-1, 1}, {0, 99998}, {2, 1}},
                {growthRate(2, 99999)},
                1e-10},
        IrrCase{"DoublingABillionPeriodsLater",
                doublingOverABillionPeriods(),
                {growthRate(2, (kMaxCashFlowRows - 2) * kMaxCashFlowCount + 1)},
                1e-10},
        // 100 (1 - 1.1v)^2 only touches 0: found to fewer digits.
        IrrCase{"TouchingRoot", {{100, 1}, {-220, 1}, {121, 1}}, {10}, 1e-6}),
    ByRowName());

// The reasons are told apart: flows that cannot cross zero, flows that are all zero, and flows of
// both signs with no root to report. In the last row 1 - 2.2v + 1.3v² has the discriminant 4.84 -
// 5.2, which is negative, so no rate solves it.
TEST(CashFlowIrr, SaysWhyThereIsNone) {
  const struct {
    Rows rows;
    const char* why;
  } cases[] = {
      {{{100, 1}, {50, 3}}, "all flows of one sign"},
      {{{-100, 1}, {0, 4}, {-50, 3}}, "all flows of one sign"},
      {{{0, 1}, {0, 5}}, "all flows are zero"},
      {{{-1, 1}, {102, 1}}, "no root in the range"},            // 10,100 %
      {{{-1, 1}, {1e-20, 1}}, "no root in the range"},          // -100 + 1e-18 %
      {{{1, 1}, {-2.2, 1}, {1.3, 1}}, "no root in the range"},  // no real root
  };
  for (const auto& c : cases) {
    const InternalRates irr = internalRates(c.rows);
    // front() is evaluated only when the expectation fails, that is when there is a rate to show,
    // so it is not called on an empty vector.
    EXPECT_TRUE(irr.rates.empty()) << c.why << ": " << irr.rates.front();
    EXPECT_EQ(irr.why, c.why);
  }
}

// Mixed flows with large counts: whatever the roots are, the NPV must
// change sign across each.
TEST(CashFlowIrr, EveryRootIsAChangeOfSignOfTheNpv) {
  // A fixed seed gives the same rows on each run, so a failure can be repeated. Unsigned
  // arithmetic wraps by definition, and the shift keeps the top 24 bits, since the low bits of
  // such a generator repeat after short cycles.
  std::uint64_t state = 7;
  const auto next = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<long>(state >> 40);
  };
  for (int set = 0; set < 4; ++set) {
    Rows rows{{-1e6 * (set + 1), 1}};
    for (int j = 0; j < 400; ++j) {
      // Amounts run from -1000 to 1999 and counts from 1 to the maximum. Braces evaluate left to
      // right, so the amount always takes the earlier draw and the sequence does not depend on the
      // compiler.
      rows.push_back({static_cast<double>(next() % 3000 - 1000), 1 + next() % kMaxCashFlowCount});
    }
    const InternalRates irr = internalRates(rows);
    // Without at least one rate the loop below would check nothing and pass.
    ASSERT_FALSE(irr.rates.empty()) << irr.why;
    for (double rate : irr.rates) {
      // The two probes sit a billionth of the rate to either side, so a rate of 8 is tried at 8 ±
      // 8e-9; fabs keeps `below` the lower one for negative rates too. A rate of exactly 0 would
      // make the probes coincide, and a root that only touches zero would show no change of sign,
      // so neither suits this check.
      const double below = *netPresentValue(rows, rate - 1e-9 * std::fabs(rate)).value;
      const double above = *netPresentValue(rows, rate + 1e-9 * std::fabs(rate)).value;
      EXPECT_TRUE((below < 0) != (above < 0)) << "set " << set << ", rate " << rate;
    }
  }
}

// The first period at which the running discounted sum turns from below 0
// to 0 or above, walking the periods one by one.
std::optional<long> referencePayback(const Rows& rows, double ratePercent) {
  const long double base = 1 + static_cast<long double>(ratePercent) / 100;
  long double sum = rows[0].amount;
  long t = 0;
  for (std::size_t j = 1; j < rows.size(); ++j) {
    // t counts periods across rows and is raised before its flow is discounted, so the first flow
    // after CF0 is at period 1. With -1000 and then 250 at rate 0 the sum runs -750, -500, -250, 0
    // and the answer is 4, because reaching 0 is enough. Testing `before` as well keeps a sum that
    // starts positive from counting: 50, -50, -20, 10 gives 3.
    for (long k = 0; k < rows[j].count; ++k) {
      const long double before = sum;
      sum += rows[j].amount * std::pow(base, -static_cast<long double>(++t));
      if (before < 0 && sum >= 0) return t;
    }
  }
  return std::nullopt;
}

struct PaybackCase {
  const char* name;
  Rows rows;
  double rate;
  long period;  // -1 for none
};

void PrintTo(const PaybackCase& c, std::ostream* os) { *os << c.name; }

class CashFlowPaybackPeriod : public ::testing::TestWithParam<PaybackCase> {};

TEST_P(CashFlowPaybackPeriod, IsTheFirstPeriodAtOrAboveZero) {
  const PaybackCase& c = GetParam();
  const std::optional<long> reference = referencePayback(c.rows, c.rate);
  // The table's number is checked against the slow walk first, so a mistake in the table shows up
  // here and not as a fault of discountedPayback. Periods are never negative, which leaves -1 free
  // to mean none.
  ASSERT_EQ(reference.value_or(-1), c.period) << "the walk itself";
  const CashFlowPayback got = discountedPayback(c.rows, c.rate);
  // Never paying back is a valid answer with an empty period and no error, so the two are checked
  // separately.
  ASSERT_EQ(got.error, "");
  EXPECT_EQ(got.period.value_or(-1), c.period);
}

// At 8 % five receipts of 250 are worth about 998.2 now, just short of 1000, hence none; at 5 %
// they reach about 1082 and the fifth one turns the sum. FirstPeriodOfTheNextRow is at -10 when
// its long row ends, so the turn falls exactly on the row boundary, at period 100000.
INSTANTIATE_TEST_SUITE_P(
    CashFlow, CashFlowPaybackPeriod,
    ::testing::Values(
        PaybackCase{"ExactlyZeroAtRateZero", {{-1000, 1}, {250, 5}}, 0, 4},
        PaybackCase{"DiscountedTakesLonger", {{-1000, 1}, {250, 5}}, 5, 5},
        PaybackCase{"NeverAtEightPercent", {{-1000, 1}, {250, 5}}, 8, -1},
        PaybackCase{"InsideALongRow", {{-1000, 1}, {1, 99999}}, 0.01, 1054},
        PaybackCase{"FirstPeriodOfTheNextRow", {{-1e6, 1}, {10, 99999}, {10, 5}}, 0, 100000},
        PaybackCase{"NegativeRate", {{-100, 1}, {10, 20}}, -5, 8},
        PaybackCase{"DipAfterAPositiveStart", {{50, 1}, {-100, 1}, {30, 2}}, 0, 3},
        PaybackCase{"NeverBelowZero", {{10, 1}, {5, 3}}, 3, -1},
        PaybackCase{"FirstTurnCounts", {{-100, 1}, {30, 99999}, {-1e9, 1}, {40, 99999}}, 0.001, 4},
        PaybackCase{"AfterFurtherPayments", {{-1e5, 1}, {-1, 50000}, {20, 99999}}, 0.002, 72139}),
    ByRowName());

}  // namespace
}  // namespace zelk::test
