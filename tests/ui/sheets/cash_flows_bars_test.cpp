// SPDX-License-Identifier: MIT
// The worksheet chart's bars: one per period, grouped when the periods
// outnumber the bars, checked against the flows expanded period by period
// and, for the largest worksheet, against the net present value.
#include "ui/sheets/cash_flows_bars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace zelk::test {
namespace {

// The flow of every period, CF0 first: the slow way the chart must not take.
std::vector<double> expanded(const std::vector<CashFlowRow>& rows) {
  std::vector<double> out;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    for (long n = 0; n < (k == 0 ? 1 : rows[k].count); ++n) out.push_back(rows[k].amount);
  }
  return out;
}

struct BarsCase {
  const char* what;
  std::vector<CashFlowRow> rows;
  double ratePercent;
  long maxBars;
  long perBar;  // expected periods in each bar
  size_t bars;  // expected number of bars
  bool discounted;
};

TEST(CashFlowBarsTest, BarsSumTheirPeriodsAndTheLineDiscountsThem) {
  const BarsCase cases[] = {
      {"a row of five gives five bars", {{-1000, 1}, {250, 5}}, 10, 100, 1, 6, true},
      {"as many bars as fit exactly", {{-1000, 1}, {250, 5}}, 10, 6, 1, 6, true},
      {"pairs, the last bar shorter", {{-1000, 1}, {250, 4}}, 10, 3, 2, 3, true},
      {"rows split across bars", {{-5, 1}, {1, 4}, {-2, 3}, {7, 5}}, 3, 4, 4, 4, true},
      {"one bar holds everything", {{-5, 1}, {1, 4}, {-2, 3}}, 0, 1, 8, 1, true},
      {"no line at an unusable rate", {{-5, 1}, {1, 9}}, -100, 4, 3, 4, false},
      {"at least one bar", {{-5, 1}, {1, 9}}, 5, 0, 10, 1, true},
  };
  for (const BarsCase& c : cases) {
    SCOPED_TRACE(c.what);
    const CashFlowBars b = cashFlowBars(c.rows, c.ratePercent, c.maxBars);
    const std::vector<double> flows = expanded(c.rows);
    EXPECT_EQ(b.periods, static_cast<long>(flows.size()));
    EXPECT_EQ(b.periodsPerBar, c.perBar);
    ASSERT_EQ(b.amounts.size(), c.bars);
    ASSERT_EQ(b.sums.size(), c.discounted ? c.bars : 0u);
    double sum = 0;
    for (size_t bar = 0; bar < c.bars; ++bar) {
      double amount = 0;
      for (size_t j = bar * size_t(c.perBar); j < std::min(flows.size(), (bar + 1) * c.perBar);
           ++j) {
        amount += flows[j];
        sum += flows[j] / std::pow(1 + c.ratePercent / 100, double(j));
      }
      EXPECT_NEAR(b.amounts[bar], amount, 1e-9) << "bar " << bar;
      if (c.discounted) {
        EXPECT_NEAR(b.sums[bar], sum, 1e-9) << "bar " << bar;
      }
    }
  }
}

TEST(CashFlowBarsTest, NoRowsNoBars) {
  const CashFlowBars b = cashFlowBars({}, 5, 100);
  EXPECT_EQ(b.periods, 0);
  EXPECT_TRUE(b.amounts.empty());
  EXPECT_TRUE(b.sums.empty());
}

// 10,000 rows of 99,999 periods: about a billion periods in a few hundred
// bars, their total the flows' total and the line ending at the NPV.
TEST(CashFlowBarsTest, LargestWorksheetGroupsIntoTheBarsThatFit) {
  std::vector<CashFlowRow> rows{{-1e6, 1}};
  double total = -1e6;
  for (long k = 1; k < long(kMaxCashFlowRows); ++k) {
    const double amount = k % 3 == 0 ? -7.5 : 12.25;
    rows.push_back({amount, kMaxCashFlowCount});
    total += amount * kMaxCashFlowCount;
  }
  const long periods = 1 + (long(kMaxCashFlowRows) - 1) * kMaxCashFlowCount;
  const CashFlowBars b = cashFlowBars(rows, 0.001, 250);
  EXPECT_EQ(b.periods, periods);
  EXPECT_EQ(b.periodsPerBar, (periods + 249) / 250);
  ASSERT_EQ(b.amounts.size(), 250u);
  EXPECT_NEAR(std::accumulate(b.amounts.begin(), b.amounts.end(), 0.0), total,
              1e-9 * std::fabs(total) + 1e-3);
  const CashFlowValue npv = netPresentValue(rows, 0.001);
  ASSERT_TRUE(npv.value.has_value());
  ASSERT_EQ(b.sums.size(), 250u);
  EXPECT_NEAR(b.sums.back(), *npv.value, 1e-9 * std::fabs(*npv.value) + 1e-3);
}

// Dated bars sit at their days from the first row's date, flows on one
// date summed, and at the internal rate the discounted running sum ends at
// 0 (the spreadsheets' XIRR example, at its 37.336253 %).
TEST(CashFlowBarsTest, DatedBarsSitAtTheirDays) {
  const std::vector<DatedCashFlow> rows = {
      {{2008, 1, 1}, -10000}, {{2008, 3, 1}, 2750}, {{2008, 10, 30}, 4250}, {{2009, 2, 15}, 3250},
      {{2009, 4, 1}, 2000},   {{2009, 4, 1}, 750},  {{2007, 12, 31}, 0}};
  const DatedCashFlowBars b = datedCashFlowBars(rows, 37.336253351883);
  EXPECT_EQ(b.days, (std::vector<int64_t>{-1, 0, 60, 303, 411, 456}));
  EXPECT_EQ(b.amounts, (std::vector<double>{0, -10000, 2750, 4250, 3250, 2750}));
  ASSERT_EQ(b.sums.size(), 6u);
  EXPECT_EQ(b.sums[1], -10000);
  EXPECT_NEAR(b.sums[2], -10000 + 2750 / std::pow(1.37336253351883, 60.0 / 365), 1e-9);
  EXPECT_NEAR(b.sums.back(), 0, 1e-6);
  // A rate that cannot be used leaves the bars and drops the line; rows the
  // results refuse draw nothing.
  EXPECT_TRUE(datedCashFlowBars(rows, -100).sums.empty());
  EXPECT_EQ(datedCashFlowBars(rows, -100).amounts.size(), 6u);
  EXPECT_TRUE(datedCashFlowBars({{{2023, 2, 29}, 5}}, 5).days.empty());
}

}  // namespace
}  // namespace zelk::test
