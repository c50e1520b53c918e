// SPDX-License-Identifier: MIT
// NPV, NFV, MIRR and payback against sums taken period by period in long
// double; internal rates against roots known in closed form; the errors.
#include "finance/cash_flows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/row_names.h"

namespace zelk::test {
namespace {

using Rows = std::vector<CashFlowRow>;

// One flow a period, CF0 first.
std::vector<long double> expand(const Rows& rows) {
  // Memory grows with the sum of the counts, not the number of rows: SeveralLongRows becomes
  // 240007 entries. That suits these cases but not rows near both limits.
  std::vector<long double> flows;
  for (const CashFlowRow& row : rows) flows.insert(flows.end(), row.count, row.amount);
  return flows;
}

// Rounding error follows the size of the terms, not of their sum, so tolerances are taken from
// magnitude. For -100, 230, -132 at 5 % the value is about -0.68 while the magnitude is about
// 438.8; a tolerance relative to the value would be far too strict after such cancellation.
struct Reference {
  long double value = 0;
  long double magnitude = 0;  // the sum of the terms' magnitudes
};

// sum of flows[j] (1 + r)^(shift - j) over the flows that `keep` keeps.
template <class Keep>
Reference referenceSum(const Rows& rows, double ratePercent, long shift, Keep keep) {
  const std::vector<long double> flows = expand(rows);
  const long double base = 1 + static_cast<long double>(ratePercent) / 100;
  Reference sum;
  for (std::size_t j = 0; j < flows.size(); ++j) {
    // A skipped flow still uses up its index, so the kept ones stay at their own periods.
    if (!keep(flows[j])) continue;
    // shift is converted before the subtraction because j is unsigned: 0 - 1 in integers would
    // wrap to a huge positive exponent instead of giving -1.
    const long double term = flows[j] * std::pow(base, static_cast<long double>(shift) - j);
    sum.value += term;
    sum.magnitude += std::fabs(term);
  }
  return sum;
}

const auto kAll = [](long double) { return true; };

// Both rates are percentages per period. `rate` serves NPV, NFV and the outlays in the MIRR;
// `reinvestRate` applies only to the receipts in the MIRR.
struct ValueCase {
  const char* name;
  Rows rows;
  double rate;
  double reinvestRate;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class CashFlowValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(CashFlowValues, NpvNfvAndMirrMatchPeriodByPeriodSums) {
  const ValueCase& c = GetParam();
  const long n = lastCashFlowPeriod(c.rows);
  // CF0 is period 0, so n periods mean n + 1 flows. A wrong n would spoil the NFV and MIRR
  // references below, hence the stop here.
  ASSERT_EQ(static_cast<std::size_t>(n) + 1, expand(c.rows).size());

  const Reference npv = referenceSum(c.rows, c.rate, 0, kAll);
  const CashFlowValue gotNpv = netPresentValue(c.rows, c.rate);
  ASSERT_TRUE(gotNpv.value) << gotNpv.why;
  EXPECT_NEAR(*gotNpv.value, static_cast<double>(npv.value), 1e-13 * npv.magnitude);

  const Reference nfv = referenceSum(c.rows, c.rate, n, kAll);
  const CashFlowValue gotNfv = netFutureValue(c.rows, c.rate);
  ASSERT_TRUE(gotNfv.value) << gotNfv.why;
  EXPECT_NEAR(*gotNfv.value, static_cast<double>(nfv.value), 1e-13 * nfv.magnitude);

  // The MIRR takes outlays back to period 0 at one rate and receipts forward to period n at the
  // other, then finds the growth per period between them. For -1000 and five times 250 at 8 %, the
  // receipts grow to about 1466.65, and 1.46665^(1/5) - 1 is about 7.96 %. paid.value is negative,
  // so its sign is turned to keep the ratio positive.
  const Reference paid = referenceSum(c.rows, c.rate, 0, [](long double a) { return a < 0; });
  const Reference received =
      referenceSum(c.rows, c.reinvestRate, n, [](long double a) { return a > 0; });
  const double mirr =
      static_cast<double>((std::pow(received.value / -paid.value, 1.0L / n) - 1) * 100);
  const CashFlowValue gotMirr = modifiedInternalRate(c.rows, c.rate, c.reinvestRate);
  ASSERT_TRUE(gotMirr.value) << gotMirr.why;
  // The small absolute part keeps the check reachable when the MIRR is close to 0, where a purely
  // relative tolerance would shrink to almost nothing.
  EXPECT_NEAR(*gotMirr.value, mirr, 1e-11 * std::fabs(mirr) + 1e-13);
}

// The closed form for a row of equal payments divides by the rate, which makes rate 0 a case of
// its own and 1e-9 a test of cancellation. The long rows go with small rates so that their powers
// stay within the range of a double.
INSTANTIATE_TEST_SUITE_P(
    CashFlow, CashFlowValues,
    ::testing::Values(
        ValueCase{"OutlayThenFiveReceipts", {{-1000, 1}, {250, 5}}, 8, 8},
        ValueCase{"TwoChangesOfSign", {{-100, 1}, {230, 1}, {-132, 1}}, 5, 12},
        ValueCase{"RateZero", {{-100, 1}, {230, 1}, {-132, 1}}, 0, 0},
        ValueCase{"NegativeRate", {{-100, 1}, {230, 1}, {-132, 1}, {40, 3}}, -50, -20},
        ValueCase{"HighRate", {{3, 1}, {-2, 7}, {0, 300}, {5, 3}}, 250, 30},
        ValueCase{"LongRow", {{-100000, 1}, {1.25, 99999}}, 0.001, 0.002},
        ValueCase{"SeveralLongRows",
                  {{-5e4, 1}, {12, 99999}, {-3, 40000}, {0, 7}, {7.5, 99999}, {-1e5, 1}},
                  0.01,
                  0.005},
        ValueCase{"LongRowsAtANegativeRate",
                  {{-5e4, 1}, {12, 99999}, {-3, 40000}, {7.5, 99999}},
                  -0.0005,
                  -0.001},
        ValueCase{"TinyRate", {{-1e6, 1}, {3, 99999}, {4, 99999}}, 1e-9, 1e-9}),
    ByRowName());

TEST(CashFlowValues, OverflowIsAnErrorNotAnInfinity) {
  // `huge` overflows by plain addition, even at rate 0. In `later` the amounts are small and the
  // factors overflow: at -50 % each period back doubles a flow, so the last one alone would be
  // worth 2^99999.
  const Rows huge{{1e308, 1}, {1e308, 99999}};
  const Rows later{{0, 1}, {1, 99999}};
  struct {
    const char* name;
    CashFlowValue value;
  } cases[] = {
      {"NPV of huge amounts", netPresentValue(huge, 0)},
      {"NFV of huge amounts", netFutureValue(huge, 1)},
      {"NPV at -50 %", netPresentValue(later, -50)},
      {"NFV at 100 %", netFutureValue(later, 100)},
      {"MIRR of a vast ratio", modifiedInternalRate({{-1e-300, 1}, {1e300, 1}}, 0, 0)},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(c.value.value) << c.name << " gave " << c.value.value.value_or(0);
    EXPECT_NE(c.value.why, "") << c.name;
  }
  // Just inside the doubles: 2^1000 discounted at -50 % from period 1000.
  const CashFlowValue big = netPresentValue({{0, 1}, {0, 999}, {1, 1}}, -50);
  ASSERT_TRUE(big.value) << big.why;
  // The 1 is at period 1000, after CF0 and 999 zeros, and dividing by 0.5 a thousand times gives
  // 2^1000, still below the double limit near 2^1024. ldexp gives the power exactly, and the
  // comparison allows 4 units in the last place.
  EXPECT_DOUBLE_EQ(*big.value, std::ldexp(1.0, 1000));
}

// The ratio needs receipts above and outlays below, and the root needs at least one period: a lone
// CF0 has n = 0, for which 1/n does not exist.
TEST(CashFlowValues, MirrIsUndefinedWithoutBothSignsOrPeriods) {
  EXPECT_FALSE(modifiedInternalRate({{100, 1}, {50, 3}}, 5, 5).value);
  EXPECT_FALSE(modifiedInternalRate({{-100, 1}, {-50, 3}}, 5, 5).value);
  EXPECT_FALSE(modifiedInternalRate({{-100, 1}}, 5, 5).value);
  EXPECT_FALSE(modifiedInternalRate({{0, 1}, {0, 4}}, 5, 5).value);
}

TEST(CashFlowValues, BadRowsAndRatesAreRefused) {
  const Rows good{{-100, 1}, {60, 2}};
  const Rows tooMany(kMaxCashFlowRows + 1, CashFlowRow{1, 1});
  // In order: no rows, a CF0 with a count other than 1, a count of 0, a count over the limit, an
  // amount that is NaN, an infinite one, and one row too many.
  const Rows bad[] = {{},
                      {{-100, 2}, {60, 2}},
                      {{-100, 1}, {60, 0}},
                      {{-100, 1}, {60, kMaxCashFlowCount + 1}},
                      {{-100, 1}, {std::nan(""), 1}},
                      {{-100, 1}, {HUGE_VAL, 1}},
                      tooMany};
  for (const Rows& rows : bad) {
    // The same rows must be refused by the check itself and by each calculation, whether it
    // reports through an empty value, `why` or `error`.
    EXPECT_NE(cashFlowRowsProblem(rows), "");
    EXPECT_FALSE(netPresentValue(rows, 5).value);
    EXPECT_FALSE(netFutureValue(rows, 5).value);
    EXPECT_FALSE(modifiedInternalRate(rows, 5, 5).value);
    EXPECT_NE(internalRates(rows).why, "");
    EXPECT_NE(discountedPayback(rows, 5).error, "");
  }
  EXPECT_EQ(cashFlowRowsProblem(good), "");
  EXPECT_EQ(cashFlowRowsProblem(Rows(kMaxCashFlowRows, CashFlowRow{1, 1})), "");
  // At -100 % the base 1 + r is 0 and discounting would divide by it; below that the base is
  // negative. The MIRR gets the bad rate as its reinvestment rate beside a good one, so the second
  // argument is checked too.
  for (double rate : {-100.0, -150.0, std::nan(""), HUGE_VAL}) {
    EXPECT_FALSE(netPresentValue(good, rate).value) << rate;
    EXPECT_FALSE(modifiedInternalRate(good, 5, rate).value) << rate;
    EXPECT_NE(discountedPayback(good, rate).error, "") << rate;
  }
}

}  // namespace
}  // namespace zelk::test
