// SPDX-License-Identifier: MIT
// Dated cash flows: the spreadsheets' published XNPV and XIRR examples,
// agreement with the periodic rows on steps of 365 days, rows in any
// order, leap days, the payback date and the refusals.
#include "finance/dated_cash_flows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "finance/cash_flows.h"

namespace zelk::test {
namespace {

using Flows = std::vector<DatedCashFlow>;

Date after(const Date& date, int64_t days) {
  std::string why;
  return *addDays(date, days, why);
}

// The example of the spreadsheets' XNPV and XIRR help: an outlay and four
// receipts over fifteen months.
Flows fundFlows() {
  return {{{2008, 1, 1}, -10000},
          {{2008, 3, 1}, 2750},
          {{2008, 10, 30}, 4250},
          {{2009, 2, 15}, 3250},
          {{2009, 4, 1}, 2750}};
}

// Quarterly receipts through the leap year 2024.
Flows quarterlyFlows() {
  return {{{2024, 1, 1}, -1000},
          {{2024, 4, 1}, 200},
          {{2024, 7, 1}, 300},
          {{2024, 10, 1}, 400},
          {{2025, 1, 1}, 500}};
}

TEST(DatedCashFlows, PublishedSpreadsheetExamples) {
  // XNPV(9 %) = 2086.6476 and XIRR = 0.373362535 in the spreadsheet help.
  EXPECT_NEAR(*datedNetPresentValue(fundFlows(), 9).value, 2086.6476, 5e-5);
  // The help gives the rate to its iteration's 0.000001 %; ours is the
  // root to the last digits, where the NPV is 0 to its rounding.
  const InternalRates fund = datedInternalRates(fundFlows());
  ASSERT_EQ(fund.rates.size(), 1u) << fund.why;
  EXPECT_NEAR(fund.rates[0], 37.3362535, 1e-6);
  EXPECT_NEAR(*datedNetPresentValue(fundFlows(), fund.rates[0]).value, 0, 1e-11);

  // XNPV(10 %) = 308.187137202582 and XIRR = 0.619758593809105, as another
  // spreadsheet computes them.
  EXPECT_NEAR(*datedNetPresentValue(quarterlyFlows(), 10).value, 308.187137202582, 1e-9);
  const InternalRates quarterly = datedInternalRates(quarterlyFlows());
  ASSERT_EQ(quarterly.rates.size(), 1u) << quarterly.why;
  EXPECT_NEAR(quarterly.rates[0], 61.9758593809105, 1e-10);
}

// Rows 365 days apart are periods of a year, so the periodic worksheet
// gives the same figures at the same rate.
TEST(DatedCashFlows, StepsOf365DaysAgreeWithPeriodicRows) {
  const std::vector<std::vector<double>> sets = {
      {-1000, 300, 400, 500},
      {-100, 230, -132},  // two roots: 10 % and 20 %
      {-5000, 0, 0, 1200, 1300, 1400, 1500, 1600},
      {100, -205, 100},  // roots on both sides of 0: -20 % and 25 %
  };
  const Date start{2001, 3, 15};
  for (const auto& amounts : sets) {
    Flows dated;
    std::vector<CashFlowRow> periodic;
    for (std::size_t k = 0; k < amounts.size(); ++k) {
      dated.push_back({after(start, static_cast<int64_t>(365 * k)), amounts[k]});
      periodic.push_back({amounts[k], 1});
    }
    for (double rate : {-40.0, 0.0, 7.5, 250.0}) {
      const double expected = *netPresentValue(periodic, rate).value;
      EXPECT_NEAR(*datedNetPresentValue(dated, rate).value, expected, 1e-10 * 5000)
          << amounts[0] << " at " << rate;
    }
    const InternalRates want = internalRates(periodic);
    const InternalRates got = datedInternalRates(dated);
    ASSERT_EQ(got.rates.size(), want.rates.size()) << amounts[0] << ": " << got.why;
    for (std::size_t k = 0; k < want.rates.size(); ++k) {
      EXPECT_NEAR(got.rates[k], want.rates[k], 1e-10 * std::fabs(want.rates[k]) + 1e-12);
    }
  }
  const InternalRates two =
      datedInternalRates({{start, -100}, {after(start, 365), 230}, {after(start, 730), -132}});
  ASSERT_EQ(two.rates.size(), 2u);
  EXPECT_NEAR(two.rates[0], 10, 1e-10);
  EXPECT_NEAR(two.rates[1], 20, 1e-10);
}

// Only the first row is the reference; the others may come in any order,
// and a row dated before it is compounded up to its date.
TEST(DatedCashFlows, RowsInAnyOrder) {
  const Flows sorted = fundFlows();
  const Flows shuffled = {sorted[0], sorted[3], sorted[1], sorted[4], sorted[2]};
  EXPECT_DOUBLE_EQ(*datedNetPresentValue(shuffled, 9).value,
                   *datedNetPresentValue(sorted, 9).value);
  EXPECT_EQ(datedInternalRates(shuffled).rates, datedInternalRates(sorted).rates);
  const DatedPayback payback = datedDiscountedPayback(shuffled, 9);
  ASSERT_TRUE(payback.date);
  EXPECT_EQ(formatIsoDate(*payback.date), "2009-04-01");

  // 2020-01-01 is 366 days before 2021-01-01.
  const Flows earlier = {{{2021, 1, 1}, 110}, {{2020, 1, 1}, -100}};
  EXPECT_NEAR(*datedNetPresentValue(earlier, 10).value, 110 - 100 * std::pow(1.1, 366.0 / 365),
              1e-10);
  EXPECT_NEAR(*datedNetPresentValue(earlier, -30).value, 110 - 100 * std::pow(0.7, 366.0 / 365),
              1e-10);
  // The rate does not depend on which date is the reference.
  const InternalRates rates = datedInternalRates(earlier);
  ASSERT_EQ(rates.rates.size(), 1u) << rates.why;
  EXPECT_NEAR(rates.rates[0], (std::pow(1.1, 365.0 / 366) - 1) * 100, 1e-10);
}

TEST(DatedCashFlows, LeapDaysCountAsDays) {
  // A leap year of 366 days: 10 % over it is a little under 10 % a year.
  const Flows leapYear = {{{2024, 1, 1}, -100}, {{2025, 1, 1}, 110}};
  EXPECT_NEAR(*datedNetPresentValue(leapYear, 10).value, -100 + 110 / std::pow(1.1, 366.0 / 365),
              1e-12);
  EXPECT_NEAR(datedInternalRates(leapYear).rates.at(0), (std::pow(1.1, 365.0 / 366) - 1) * 100,
              1e-10);
  // The leap day itself is a date: two days from 2024-02-28 to 2024-03-01.
  const Flows overLeapDay = {{{2024, 2, 28}, -100}, {{2024, 2, 29}, 0}, {{2024, 3, 1}, 101}};
  EXPECT_NEAR(datedInternalRates(overLeapDay).rates.at(0), (std::pow(1.01, 365.0 / 2) - 1) * 100,
              1e-9 * std::pow(1.01, 365.0 / 2) * 100);
  // 1900 is not a leap year, 2000 is: 365 and 366 days.
  const Flows century = {{{1900, 2, 1}, -100}, {{1901, 2, 1}, 110}};
  EXPECT_NEAR(datedInternalRates(century).rates.at(0), 10, 1e-10);
  const Flows millennium = {{{2000, 2, 1}, -100}, {{2001, 2, 1}, 110}};
  EXPECT_NEAR(datedInternalRates(millennium).rates.at(0), (std::pow(1.1, 365.0 / 366) - 1) * 100,
              1e-10);
}

TEST(DatedCashFlows, PaybackIsTheFirstDateTheSumTurns) {
  const Date d{2010, 6, 30};
  const struct {
    const char* name;
    Flows rows;
    double rate;
    std::optional<int64_t> daysToPayback;
  } cases[] = {
      {"paid back on the second date", {{d, -100}, {after(d, 30), 150}}, 5, 30},
      {"not at 0 %, so not at 5 %", {{d, -100}, {after(d, 30), 60}, {after(d, 90), 40}}, 5, {}},
      {"exactly at 0 %", {{d, -100}, {after(d, 30), 60}, {after(d, 90), 40}}, 0, 90},
      // The date's flows count together: +150 then -60 on one date leaves
      // the sum below 0 until the next.
      {"a whole date at a time",
       {{d, -100}, {after(d, 10), 150}, {after(d, 10), -60}, {after(d, 20), 20}},
       0,
       20},
      {"rows out of order", {{d, -100}, {after(d, 200), 5}, {after(d, 100), 200}}, 3, 100},
      {"starts above 0", {{d, 100}, {after(d, 10), -50}}, 5, {}},
  };
  for (const auto& c : cases) {
    const DatedPayback payback = datedDiscountedPayback(c.rows, c.rate);
    EXPECT_EQ(payback.error, "") << c.name;
    ASSERT_EQ(payback.date.has_value(), c.daysToPayback.has_value()) << c.name;
    if (c.daysToPayback) {
      EXPECT_EQ(daysBetween(d, *payback.date), *c.daysToPayback) << c.name;
    }
  }
}

TEST(DatedCashFlows, ModifiedRateIsNotDefined) {
  const CashFlowValue mirr = datedModifiedInternalRate();
  EXPECT_FALSE(mirr.value);
  EXPECT_NE(mirr.why.find("not defined for dated flows"), std::string::npos);
}

TEST(DatedCashFlows, RefusalsSayWhy) {
  const Date d{2020, 1, 1};
  const double inf = std::numeric_limits<double>::infinity();
  Flows tooMany(kMaxCashFlowRows + 1, DatedCashFlow{d, 1});
  tooMany[0].amount = -1;
  const struct {
    const char* name;
    Flows rows;
    double rate;
    const char* npvWhy;  // "" when the NPV is a number
    const char* irrWhy;
  } cases[] = {
      {"no rows", {}, 5, "there are no cash flows", "there are no cash flows"},
      {"too many rows", tooMany, 5, "more than 10000 rows of cash flows",
       "more than 10000 rows of cash flows"},
      {"no such day",
       {{d, -1}, {{2023, 2, 29}, 2}},
       5,
       "row 2: 2023-02-29 is not a date: February 2023 has 28 days",
       "row 2: 2023-02-29 is not a date: February 2023 has 28 days"},
      {"before the calendar",
       {{{1582, 10, 14}, -1}, {d, 2}},
       5,
       "row 1: 1582-10-14 is outside the calendar: dates start at 1582-10-15",
       "row 1: 1582-10-14 is outside the calendar: dates start at 1582-10-15"},
      {"an amount that is not finite",
       {{d, -1}, {d, inf}},
       5,
       "row 2: the amount is not a finite number",
       "row 2: the amount is not a finite number"},
      {"a rate at -100 %", fundFlows(), -100, "the rate must be a number above -100 %", ""},
      {"all zero", {{d, 0}, {after(d, 9), 0}}, 5, "", "all flows are zero"},
      {"one sign", {{d, -1}, {after(d, 9), -2}}, 5, "", "all flows of one sign"},
      {"one sign once each date is added up",
       {{d, -100}, {d, 150}, {after(d, 9), 10}},
       5,
       "",
       "the flows of each date, added up, are all of one sign"},
      // Doubling in a day is about 1e110 % a year.
      {"above 10,000 % a year", {{d, -1}, {after(d, 1), 2}}, 5, "", "no root in the range"},
      // Nearly -100 % a year over 8,000 years: (1e-6)^-8000 is no double.
      {"too large",
       {{{1600, 1, 1}, 1}, {{9600, 1, 1}, -1}},
       -99.9999,
       "the result is too large for a double",
       ""},
  };
  for (const auto& c : cases) {
    const CashFlowValue npv = datedNetPresentValue(c.rows, c.rate);
    EXPECT_EQ(npv.why, c.npvWhy) << c.name;
    EXPECT_EQ(npv.value.has_value(), *c.npvWhy == '\0') << c.name;
    // The payback needs only the sign of the running sum, which is never
    // too large: it refuses only what the rows and the rate cannot be.
    const std::string tooLarge = "the result is too large for a double";
    const DatedPayback payback = datedDiscountedPayback(c.rows, c.rate);
    EXPECT_EQ(payback.error, c.npvWhy == tooLarge ? "" : c.npvWhy) << c.name;
    if (*c.irrWhy == '\0') continue;
    const InternalRates irr = datedInternalRates(c.rows);
    EXPECT_TRUE(irr.rates.empty()) << c.name;
    EXPECT_EQ(irr.why, c.irrWhy) << c.name;
  }
}

// The largest input: an outlay, then 9,999 daily receipts of 1 priced at
// 8 % a year, listed latest first.
TEST(DatedCashFlows, TenThousandRows) {
  const Date start{1995, 7, 1};
  long double price = 0;
  Flows rows{{start, 0}};
  for (int64_t k = kMaxCashFlowRows - 1; k >= 1; --k) {
    rows.push_back({after(start, k), 1});
    price += std::pow(1.08L, -static_cast<long double>(k) / 365);
  }
  rows[0].amount = -static_cast<double>(price);
  EXPECT_NEAR(*datedNetPresentValue(rows, 8).value, 0, 1e-9);
  EXPECT_NEAR(*datedNetPresentValue(rows, 0).value, kMaxCashFlowRows - 1 + rows[0].amount, 1e-6);
  const InternalRates irr = datedInternalRates(rows);
  ASSERT_EQ(irr.rates.size(), 1u) << irr.why;
  EXPECT_NEAR(irr.rates[0], 8, 1e-11);
  // Paid back in the last months a little under 8 %, never a little over.
  const DatedPayback payback = datedDiscountedPayback(rows, 7.99);
  ASSERT_TRUE(payback.date);
  EXPECT_GT(daysBetween(start, *payback.date), 9900);
  EXPECT_LT(daysBetween(start, *payback.date), kMaxCashFlowRows);
  EXPECT_FALSE(datedDiscountedPayback(rows, 8.01).date);
}

// The sign of the NPV at the rate whose 1 + r is `growth`, summed term by
// term in long double and valued at the earliest date (at the latest when
// growth < 1), where no weight exceeds 1.
int npvSign(const Flows& rows, long double growth) {
  int64_t first = 0, last = 0;
  for (const DatedCashFlow& row : rows) {
    first = std::min(first, daysBetween(rows[0].date, row.date));
    last = std::max(last, daysBetween(rows[0].date, row.date));
  }
  const long double g = std::log(growth);
  long double sum = 0;
  for (const DatedCashFlow& row : rows) {
    const int64_t day = daysBetween(rows[0].date, row.date);
    sum += row.amount * std::exp(g >= 0 ? -g * (day - first) / 365 : g * (last - day) / 365);
  }
  return sum < 0 ? -1 : sum > 0 ? 1 : 0;
}

// Many flows of mixed signs: every rate found is a change of sign of the
// NPV.
TEST(DatedCashFlows, EveryRootIsAChangeOfSignOfTheNpv) {
  std::uint64_t state = 11;
  const auto next = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<long>(state >> 40);
  };
  for (int set = 0; set < 4; ++set) {
    const Date start{1990 + set, 1, 1};
    Flows rows{{start, -1e6 * (set + 1)}};
    for (int j = 0; j < 2000; ++j) {
      rows.push_back({after(start, next() % 20000), static_cast<double>(next() % 3000 - 1000)});
    }
    const InternalRates irr = datedInternalRates(rows);
    ASSERT_FALSE(irr.rates.empty()) << irr.why;
    for (double rate : irr.rates) {
      const long double growth = 1 + static_cast<long double>(rate) / 100;
      EXPECT_EQ(npvSign(rows, growth * (1 - 1e-7L)), -npvSign(rows, growth * (1 + 1e-7L)))
          << "set " << set << ", rate " << rate;
    }
  }
}

}  // namespace
}  // namespace zelk::test
