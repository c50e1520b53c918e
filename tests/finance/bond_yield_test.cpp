// SPDX-License-Identifier: MIT
// The yield at a clean price: the spreadsheets' YIELD example, yield of
// price of yield over bases, frequencies, coupons, short and long bonds
// and negative yields, the last period's closed form, and prices at the
// edges of what a yield can reach.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "finance/bond.h"

namespace zelk::test {
namespace {

BondTerms terms(Date settlement, Date maturity, double coupon, double redemption = 100,
                int frequency = 2, int basis = 0) {
  return BondTerms{settlement, maturity, coupon, redemption, frequency, basis};
}

TEST(BondYield, PublishedSpreadsheetExample) {
  // YIELD(2008-02-15, 2016-11-15, 5.75 %, 95.04287, 100, 2, 0) = 6.5 %:
  // the price at exactly 6.5 % is 95.0428744 (a separate sum), so the
  // yield of the rounded price is 6.5 % to about 1e-7 %.
  const BondResult result = bondAtPrice(terms({2008, 2, 15}, {2016, 11, 15}, 5.75), 95.04287);
  ASSERT_TRUE(result.figures) << result.why;
  EXPECT_NEAR(result.figures->yieldPercent, 6.5, 1e-6);
  EXPECT_EQ(result.figures->price, 95.04287);
  const BondResult back = bondAtYield(terms({2008, 2, 15}, {2016, 11, 15}, 5.75), 6.5);
  EXPECT_NEAR(back.figures->price, 95.04287439939205, 1e-11);
}

struct Bond {
  const char* name;
  Date settlement;
  Date maturity;
  double coupon;
  double redemption;
};

TEST(BondYield, RoundTripsYieldOfPriceOfYield) {
  const std::vector<Bond> bonds = {
      {"TenYears", {2024, 1, 10}, {2034, 1, 10}, 5, 100},
      {"HelpBond", {2008, 2, 15}, {2017, 11, 15}, 5.75, 100},
      {"FortyYearsAtPremium", {2024, 5, 31}, {2064, 2, 29}, 7.25, 105},
      {"ZeroCoupon", {2024, 3, 10}, {2054, 8, 15}, 0, 100},
      {"OneYearAndADay", {2024, 7, 9}, {2025, 7, 10}, 3, 100},
      {"LastPeriod", {2024, 1, 10}, {2024, 5, 31}, 4, 100},
      {"DayBeforeMaturity", {2030, 6, 14}, {2030, 6, 15}, 8, 99},
      {"CouponOnlyNoRedemption", {2024, 2, 1}, {2029, 2, 1}, 6, 0},
      {"CenturyHighCoupon", {2000, 12, 31}, {2100, 12, 31}, 15, 100},
  };
  for (const Bond& b : bonds) {
    for (int frequency : {1, 2, 4}) {
      for (int basis = 0; basis <= 4; ++basis) {
        for (double yield : {-3.0, -0.25, 0.0, 0.5, 4.0, 11.0, 60.0}) {
          SCOPED_TRACE(std::string(b.name) + " f" + std::to_string(frequency) + " basis " +
                       std::to_string(basis) + " at " + std::to_string(yield));
          const BondTerms bond =
              terms(b.settlement, b.maturity, b.coupon, b.redemption, frequency, basis);
          const BondResult forward = bondAtYield(bond, yield);
          ASSERT_TRUE(forward.figures) << forward.why;
          const BondResult back = bondAtPrice(bond, forward.figures->price);
          ASSERT_TRUE(back.figures) << back.why;
          // A price that moves little with the yield fixes it less well:
          // allow what one rounding of the price costs, at least 1e-10 %.
          const double slope = forward.figures->modifiedDuration * forward.figures->dirty / 100;
          const double allowed =
              std::fmax(1e-10, 4e-16 * forward.figures->dirty / std::fmax(slope, 1e-300) * 100);
          EXPECT_NEAR(back.figures->yieldPercent, yield, allowed);
          EXPECT_NEAR(back.figures->duration, forward.figures->duration,
                      1e-9 * std::fmax(1.0, forward.figures->duration));
          EXPECT_EQ(back.figures->accrued, forward.figures->accrued);
        }
      }
    }
  }
}

TEST(BondYield, LastPeriodClosedFormInvertsThePrice) {
  // YIELD for one period or less: ((R + 100c/f) - (P + A/E 100c/f)) /
  // (P + A/E 100c/f) * f E / DSC, checked by hand on 30/360: A 40, E 180,
  // DSC 140, a coupon of 2 a period.
  const BondTerms bond = terms({2024, 1, 10}, {2024, 5, 31}, 4);
  const double price = 99.25;
  const double dirty = price + 2.0 * 40 / 180;
  const double expected = (102 - dirty) / dirty * 2 * 180 / 140 * 100;
  const BondResult result = bondAtPrice(bond, price);
  ASSERT_TRUE(result.figures) << result.why;
  EXPECT_NEAR(result.figures->yieldPercent, expected, 1e-12 * expected);
  EXPECT_NEAR(bondAtYield(bond, expected).figures->price, price, 1e-12);
  EXPECT_NEAR(result.figures->duration, 140.0 / 180 / 2, 1e-15);
}

TEST(BondYield, PricesAtTheEdgesOfTheYieldsRange) {
  // A very high price needs a yield near -100 % a period, a very low one a
  // yield in the thousands of percent; both come back to the price.
  const BondTerms bond = terms({2024, 1, 10}, {2044, 1, 10}, 5, 100, 4, 1);
  for (double price : {1e6, 5000.0, 100.0, 1.0, 1e-3}) {
    SCOPED_TRACE(price);
    const BondResult result = bondAtPrice(bond, price);
    ASSERT_TRUE(result.figures) << result.why;
    const BondResult back = bondAtYield(bond, result.figures->yieldPercent);
    ASSERT_TRUE(back.figures) << back.why;
    EXPECT_NEAR(back.figures->price, price, 1e-9 * price);
    EXPECT_GT(result.figures->yieldPercent, -400);
  }
}

TEST(BondYield, FarDiscountsKeepTheirDigits) {
  // 462 annual periods at 400 %: each period's discount, 5^-461.9, lies
  // among the subnormal doubles, which keep a bit or two, but with a
  // redemption of 1e50 the price, about 1.4e-273, is an ordinary number.
  // Actual/360, annual: 461 whole years and 334 days of 360 to the first
  // coupon, 2025-03-30.
  const BondTerms bond = terms({2024, 4, 30}, {2486, 3, 30}, 0, 1e50, 1, 2);
  const double periods = 461 + 334.0 / 360;
  const double expected = std::exp(std::log(1e50) - periods * std::log(5.0));
  const BondResult result = bondAtYield(bond, 400);
  ASSERT_TRUE(result.figures) << result.why;
  EXPECT_NEAR(result.figures->price, expected, 1e-12 * expected);
  EXPECT_NEAR(result.figures->duration, periods, 1e-9);
  const BondResult back = bondAtPrice(bond, result.figures->price);
  ASSERT_TRUE(back.figures) << back.why;
  EXPECT_NEAR(back.figures->yieldPercent, 400, 1e-9);

  // With a redemption of 1 the price itself is below every normal double
  // and too imprecise to show: refused, not printed with a digit or two.
  const BondResult tiny = bondAtYield(terms({2024, 4, 30}, {2486, 3, 30}, 0, 1, 1, 2), 400);
  EXPECT_FALSE(tiny.figures);
  EXPECT_EQ(tiny.field, BondField::Yield);
}

}  // namespace
}  // namespace zelk::test
