// SPDX-License-Identifier: MIT
// Bond price, accrued interest and durations: the spreadsheets' published
// PRICE, DURATION, MDURATION and COUP... examples, the same bonds on every
// basis against figures summed independently, coupon dates at month ends
// and on 29 February, the last coupon period, and the refusals.
#include "finance/bond.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "finance/bond_days.h"

namespace zelk::test {
namespace {

BondTerms terms(Date settlement, Date maturity, double coupon, double redemption = 100,
                int frequency = 2, int basis = 0) {
  return BondTerms{settlement, maturity, coupon, redemption, frequency, basis};
}

BondFigures atYield(const BondTerms& bond, double yield) {
  const BondResult result = bondAtYield(bond, yield);
  EXPECT_EQ(result.why, "");
  const double nan = std::nan("");
  return result.figures.value_or(BondFigures{nan, nan, nan, nan, nan, nan});
}

std::string iso(const Date& date) { return formatIsoDate(date); }

TEST(Bond, PublishedSpreadsheetExamples) {
  // PRICE(2008-02-15, 2017-11-15, 5.75 %, 6.5 %, 100, 2, 0) = 94.63436162.
  const BondFigures price = atYield(terms({2008, 2, 15}, {2017, 11, 15}, 5.75), 6.5);
  EXPECT_NEAR(price.price, 94.63436162, 5e-9);
  // 90 days of 180 accrued on a 2.875 coupon.
  EXPECT_NEAR(price.accrued, 2.875 / 2, 1e-14);
  EXPECT_NEAR(price.dirty, price.price + price.accrued, 1e-12);

  // DURATION(2018-07-01, 2048-01-01, 8 %, 9 %, 2, 1) = 10.9191453.
  const BondFigures longBond = atYield(terms({2018, 7, 1}, {2048, 1, 1}, 8, 100, 2, 1), 9);
  EXPECT_NEAR(longBond.duration, 10.9191453, 5e-8);
  EXPECT_NEAR(longBond.modifiedDuration, longBond.duration / 1.045, 1e-13);

  // MDURATION(2008-01-01, 2016-01-01, 8 %, 9 %, 2, 1) = 5.73567.
  const BondFigures eightYears = atYield(terms({2008, 1, 1}, {2016, 1, 1}, 8, 100, 2, 1), 9);
  EXPECT_NEAR(eightYears.modifiedDuration, 5.73567, 5e-6);
}

struct ScheduleCase {
  const char* name;
  BondTerms bond;
  Date previous;
  Date next;
  long remaining;
  double a;    // COUPDAYBS
  double e;    // COUPDAYS
  double dsc;  // COUPDAYSNC
};

TEST(Bond, CouponDatesAndDays) {
  const std::vector<ScheduleCase> cases = {
      // COUPDAYBS 71, COUPDAYS 181, COUPDAYSNC 110, COUPNCD 2011-05-15 and
      // COUPPCD 2010-11-15 in the spreadsheet help.
      {"HelpExample",
       terms({2011, 1, 25}, {2011, 11, 15}, 0, 100, 2, 1),
       {2010, 11, 15},
       {2011, 5, 15},
       2,
       71,
       181,
       110},
      // COUPNUM(2007-01-25, 2008-11-15, 2, 1) = 4.
      {"HelpCouponCount",
       terms({2007, 1, 25}, {2008, 11, 15}, 0, 100, 2, 1),
       {2006, 11, 15},
       {2007, 5, 15},
       4,
       71,
       181,
       110},
      // Maturity on 29 February: every coupon date is a month's end.
      {"LeapDayMaturity",
       terms({2023, 11, 10}, {2024, 2, 29}, 0, 100, 2, 0),
       {2023, 8, 31},
       {2024, 2, 29},
       1,
       70,
       180,
       110},
      {"LeapDayMaturityActual",
       terms({2023, 11, 10}, {2024, 2, 29}, 0, 100, 2, 1),
       {2023, 8, 31},
       {2024, 2, 29},
       1,
       71,
       182,
       111},
      // Maturity on the 30th: February takes its last day, August its 30th
      // again (counted from maturity, not from February).
      {"ThirtiethMaturity",
       terms({2024, 3, 10}, {2025, 8, 30}, 0, 100, 2, 1),
       {2024, 2, 29},
       {2024, 8, 30},
       3,
       10,
       183,
       173},
      {"ThirtiethBeforeFebruary",
       terms({2023, 9, 1}, {2025, 8, 30}, 0, 100, 2, 1),
       {2023, 8, 30},
       {2024, 2, 29},
       4,
       2,
       183,
       181},
      // Settlement on a coupon date: nothing accrued, a whole period ahead.
      {"OnACouponDate",
       terms({2024, 5, 15}, {2034, 11, 15}, 0, 100, 2, 0),
       {2024, 5, 15},
       {2024, 11, 15},
       21,
       0,
       180,
       180},
      {"OnACouponDateQuarterly",
       terms({2024, 5, 15}, {2034, 11, 15}, 0, 100, 4, 1),
       {2024, 5, 15},
       {2024, 8, 15},
       42,
       0,
       92,
       92},
      // The day before maturity, annual, actual/365.
      {"DayBeforeMaturity",
       terms({2030, 6, 14}, {2030, 6, 15}, 0, 100, 1, 3),
       {2029, 6, 15},
       {2030, 6, 15},
       1,
       364,
       365,
       1},
      // Quarterly from a 31st: month ends throughout; actual/360 keeps E at 90.
      {"QuarterlyMonthEnds",
       terms({2024, 4, 15}, {2026, 12, 31}, 0, 100, 4, 2),
       {2024, 3, 31},
       {2024, 6, 30},
       11,
       15,
       90,
       76},
      // European 30/360: a 31st counts as the 30th at both ends.
      {"European",
       terms({2024, 5, 31}, {2026, 8, 31}, 0, 100, 2, 4),
       {2024, 2, 29},
       {2024, 8, 31},
       5,
       91,
       180,
       89},
      // US 30/360: the previous coupon on the last of February counts as
      // the 30th; a settlement day of 31 stays 31 after it.
      {"UsFebruaryEnd",
       terms({2024, 5, 31}, {2026, 8, 31}, 0, 100, 2, 0),
       {2024, 2, 29},
       {2024, 8, 31},
       5,
       91,
       180,
       89},
      // On 30/360 the 30th before a coupon on the 31st is a whole period
      // from the previous coupon: A = E, DSC = 0.
      {"ThirtiethBeforeThirtyFirst",
       terms({2024, 3, 30}, {2025, 3, 31}, 0, 100, 2, 0),
       {2023, 9, 30},
       {2024, 3, 31},
       3,
       180,
       180,
       0},
      // European 30/360 leaves 28 February as the 28th: from it to 30
      // August counts 182 days, more than the period; A stays at E.
      {"EuropeanPastTheFullPeriod",
       terms({2023, 8, 30}, {2025, 8, 31}, 0, 100, 2, 4),
       {2023, 2, 28},
       {2023, 8, 31},
       5,
       180,
       180,
       0},
      // The calendar's first day, its previous coupon before the calendar.
      {"CalendarStart",
       terms({1582, 10, 15}, {1583, 1, 15}, 0, 100, 2, 1),
       {1582, 7, 15},
       {1583, 1, 15},
       1,
       92,
       184,
       92},
  };
  for (const ScheduleCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(bondTermsProblem(c.bond).why, "");
    const CouponPeriod period = couponPeriod(c.bond);
    EXPECT_EQ(iso(period.previous), iso(c.previous));
    EXPECT_EQ(iso(period.next), iso(c.next));
    EXPECT_EQ(period.remaining, c.remaining);
    const CouponDays days = couponDays(c.bond, period);
    EXPECT_EQ(days.sincePrevious, c.a);
    EXPECT_EQ(days.period, c.e);
    EXPECT_EQ(days.toNext, c.dsc);
  }
}

int monthLength(int year, int month) {
  if (month == 2) return (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) ? 29 : 28;
  return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

TEST(Bond, CouponDatesStayOnMaturityDayAcrossShortMonths) {
  // Every coupon date of a long bond lies a whole number of steps before
  // maturity, on the maturity's day or, in a shorter month, that month's
  // last day; on month ends throughout when maturity is a month's end.
  for (const Date maturity : {Date{2040, 8, 30}, Date{2040, 2, 29}, Date{2039, 2, 28},
                              Date{2040, 5, 31}, Date{2040, 11, 29}, Date{2040, 3, 15}}) {
    SCOPED_TRACE(iso(maturity));
    const bool monthEnds = maturity.day == monthLength(maturity.year, maturity.month);
    const BondTerms bond = terms({2000, 1, 1}, maturity, 5, 100, 4);
    for (long k = 0; k < 160; ++k) {
      const Date date = couponDateBefore(bond, k);
      const int months = (maturity.year - date.year) * 12 + (maturity.month - date.month);
      EXPECT_EQ(months, 3 * k);
      const int length = monthLength(date.year, date.month);
      EXPECT_EQ(date.day, monthEnds ? length : std::min(maturity.day, length)) << iso(date);
    }
  }
}

TEST(Bond, UsThirty360FebruaryRules) {
  struct Case {
    Date from, to;
    int64_t us, european;
  };
  const std::vector<Case> cases = {
      {{2024, 2, 29}, {2024, 8, 31}, 181, 181},  // February's end is the 30th, the 31st stays
      {{2023, 2, 28}, {2024, 2, 29}, 360, 361},  // both ends of February
      {{2024, 2, 28}, {2024, 3, 31}, 33, 32},    // the 28th is not February's end in 2024
      {{2023, 2, 28}, {2023, 3, 31}, 31, 32},    // the second 31 stays when the first was not 30
      {{2024, 1, 30}, {2024, 3, 31}, 60, 60},    // ... and becomes 30 after a 30th
      {{2024, 1, 29}, {2024, 3, 31}, 62, 61},    // ... but not after a 29th
      {{2024, 1, 31}, {2024, 3, 31}, 60, 60},
      {{2024, 3, 31}, {2024, 2, 29}, -31, -31},  // backwards, rules in the order given
      {{2024, 5, 15}, {2024, 5, 15}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(iso(c.from) + " to " + iso(c.to));
    EXPECT_EQ(bondDays360Us(c.from, c.to), c.us);
    EXPECT_EQ(bondDays360European(c.from, c.to), c.european);
  }
  // days360() of the calculator's key keeps its own rule.
  EXPECT_EQ(days360({2024, 2, 29}, {2024, 8, 31}), 182);
}

struct BasisCase {
  const char* name;
  BondTerms bond;
  double yield;
  double price;     // summed independently from the coupon dates and counts
  double duration;  // 0 where only the price was summed
};

TEST(Bond, EveryBasisAgainstIndependentSums) {
  // The figures come from a separate program that steps the calendar with
  // a date library and sums each discounted payment with its own power.
  const std::vector<BasisCase> cases = {
      {"HelpBond30_360", terms({2008, 2, 15}, {2017, 11, 15}, 5.75, 100, 2, 0), 6.5,
       94.63436162132213, 7.416484696350573},
      {"HelpBondActualActual", terms({2008, 2, 15}, {2017, 11, 15}, 5.75, 100, 2, 1), 6.5,
       94.6354492078772, 7.4137374436033205},
      {"HelpBondActual360", terms({2008, 2, 15}, {2017, 11, 15}, 5.75, 100, 2, 2), 6.5,
       94.60241717687768, 7.416484696350573},
      {"HelpBondActual365", terms({2008, 2, 15}, {2017, 11, 15}, 5.75, 100, 2, 3), 6.5,
       94.643594548258, 7.413060038816325},
      {"HelpBondEuropean", terms({2008, 2, 15}, {2017, 11, 15}, 5.75, 100, 2, 4), 6.5,
       94.63436162132213, 7.416484696350573},
      // Quarterly to a 28 February maturity, redeemed at 102.
      {"LeapYear30_360", terms({2023, 11, 10}, {2026, 2, 28}, 3, 102, 4, 0), 4.5, 98.53565177484457,
       0},
      {"LeapYearActualActual", terms({2023, 11, 10}, {2026, 2, 28}, 3, 102, 4, 1), 4.5,
       98.53652815580998, 0},
      {"LeapYearActual360", terms({2023, 11, 10}, {2026, 2, 28}, 3, 102, 4, 2), 4.5,
       98.52731844151123, 0},
      {"LeapYearActual365", terms({2023, 11, 10}, {2026, 2, 28}, 3, 102, 4, 3), 4.5,
       98.5387990556366, 0},
      {"LeapYearEuropean", terms({2023, 11, 10}, {2026, 2, 28}, 3, 102, 4, 4), 4.5,
       98.53565177484457, 0},
      // Settlement in the last period: simple interest to maturity.
      {"LastPeriod30_360", terms({2024, 1, 10}, {2024, 5, 31}, 4), 5, 99.6100514683621,
       140.0 / 180 / 2},
      {"LastPeriodActualActual", terms({2024, 1, 10}, {2024, 5, 31}, 4, 100, 2, 1), 5,
       99.61087799312509, 142.0 / 183 / 2},
      {"LastPeriodActual360", terms({2024, 1, 10}, {2024, 5, 31}, 4, 100, 2, 2), 5,
       99.57168497835892, 142.0 / 180 / 2},
      {"LastPeriodActual365", terms({2024, 1, 10}, {2024, 5, 31}, 4, 100, 2, 3), 5,
       99.60443392371324, 142.0 / 182.5 / 2},
  };
  for (const BasisCase& c : cases) {
    SCOPED_TRACE(c.name);
    const BondFigures figures = atYield(c.bond, c.yield);
    EXPECT_NEAR(figures.price, c.price, 1e-11);
    EXPECT_NEAR(figures.dirty, figures.price + figures.accrued, 1e-12);
    EXPECT_EQ(figures.yieldPercent, c.yield);
    if (c.duration != 0) {
      EXPECT_NEAR(figures.duration, c.duration, 1e-12);
      EXPECT_NEAR(figures.modifiedDuration,
                  figures.duration / (1 + c.yield / 100 / c.bond.frequency), 1e-12);
    }
  }
}

TEST(Bond, ModifiedDurationIsTheDirtyPriceSlope) {
  // With more than one coupon left, the modified duration is
  // -(d dirty / d yield) / dirty, yield as a fraction a year.
  for (const BondTerms& bond : {terms({2008, 2, 15}, {2017, 11, 15}, 5.75, 100, 2, 0),
                                terms({2023, 11, 10}, {2063, 11, 10}, 2, 100, 4, 1),
                                terms({2024, 1, 10}, {2025, 5, 31}, 9, 105, 1, 3)}) {
    for (double yield : {-1.5, 0.0, 4.0, 30.0}) {
      SCOPED_TRACE(iso(bond.maturity) + " at " + std::to_string(yield));
      const double h = 1e-4;  // in %
      const BondFigures mid = atYield(bond, yield);
      const double slope =
          (atYield(bond, yield + h).dirty - atYield(bond, yield - h).dirty) / (2 * h / 100);
      EXPECT_NEAR(mid.modifiedDuration, -slope / mid.dirty, 1e-6 * mid.modifiedDuration);
    }
  }
}

TEST(Bond, AccruedInterestAndSettlementOnACouponDate) {
  // On a coupon date nothing has accrued and clean equals dirty; a day
  // later one day's coupon has.
  const BondTerms onDate = terms({2024, 5, 15}, {2034, 11, 15}, 6, 100, 2, 1);
  const BondFigures on = atYield(onDate, 5);
  EXPECT_EQ(on.accrued, 0);
  EXPECT_EQ(on.price, on.dirty);
  // 21 coupons, the first a full period away: an annuity plus redemption.
  double sum = 0;
  for (int k = 1; k <= 21; ++k) sum += 3 / std::pow(1.025, k);
  sum += 100 / std::pow(1.025, 21);
  EXPECT_NEAR(on.price, sum, 1e-11);

  BondTerms dayAfter = onDate;
  dayAfter.settlement = {2024, 5, 16};
  EXPECT_NEAR(atYield(dayAfter, 5).accrued, 3.0 * 1 / 184, 1e-15);  // May 15 .. Nov 15
}

TEST(Bond, ZeroCouponDurationIsTimeToMaturity) {
  struct Case {
    BondTerms bond;
    double years;  // in the basis's years
  };
  const std::vector<Case> cases = {
      // 30/360: 2024-03-10 to 2034-08-15 is 10 years and 155 days of 360.
      {terms({2024, 3, 10}, {2034, 8, 15}, 0, 100, 2, 0), 10 + 155.0 / 360},
      // Actual/365, annual: 9 whole years and 158 days of the 365/1 period.
      {terms({2024, 3, 10}, {2034, 8, 15}, 0, 100, 1, 3), 10 + 158.0 / 365},
      // Actual/actual, quarterly: 41 whole quarters and 66 days of 90.
      {terms({2024, 3, 10}, {2034, 8, 15}, 0, 100, 4, 1), (41 + 66.0 / 90) / 4},
      // Last period only.
      {terms({2024, 3, 10}, {2024, 8, 15}, 0, 100, 2, 2), 158.0 / 360},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(iso(c.bond.maturity) + " basis " + std::to_string(c.bond.basis));
    for (double yield : {-2.0, 3.0, 12.0}) {
      const BondFigures figures = atYield(c.bond, yield);
      EXPECT_NEAR(figures.duration, c.years, 1e-12);
      EXPECT_EQ(figures.accrued, 0);
    }
  }
}

struct Refusal {
  const char* name;
  BondTerms bond;
  std::optional<double> yield;  // else the price
  double price;
  BondField field;
};

TEST(Bond, Refusals) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  const BondTerms good = terms({2024, 1, 10}, {2034, 1, 10}, 5);
  const auto with = [&good](auto change) {
    BondTerms bond = good;
    change(bond);
    return bond;
  };
  const std::vector<Refusal> cases = {
      {"SettlementAtMaturity", with([](BondTerms& b) { b.settlement = b.maturity; }), 5, 0,
       BondField::Settlement},
      {"SettlementAfterMaturity", with([](BondTerms& b) {
         b.settlement = {2035, 1, 1};
       }),
       5, 0, BondField::Settlement},
      {"NotADate", with([](BondTerms& b) {
         b.settlement = {2023, 2, 29};
       }),
       5, 0, BondField::Settlement},
      {"BeforeTheCalendar", with([](BondTerms& b) {
         b.settlement = {1582, 10, 14};
       }),
       5, 0, BondField::Settlement},
      {"AfterTheCalendar", with([](BondTerms& b) {
         b.maturity = {10000, 1, 1};
       }),
       5, 0, BondField::Maturity},
      {"NegativeCoupon", with([](BondTerms& b) { b.couponPercent = -1; }), 5, 0, BondField::Coupon},
      {"NanCoupon", with([nan](BondTerms& b) { b.couponPercent = nan; }), 5, 0, BondField::Coupon},
      {"NegativeRedemption", with([](BondTerms& b) { b.redemption = -100; }), 5, 0,
       BondField::Redemption},
      {"InfiniteRedemption", with([inf](BondTerms& b) { b.redemption = inf; }), 5, 0,
       BondField::Redemption},
      {"PaysNothing", with([](BondTerms& b) { b.couponPercent = b.redemption = 0; }), 5, 0,
       BondField::Redemption},
      {"Monthly", with([](BondTerms& b) { b.frequency = 12; }), 5, 0, BondField::Frequency},
      {"NoCoupons", with([](BondTerms& b) { b.frequency = 0; }), 5, 0, BondField::Frequency},
      {"BasisFive", with([](BondTerms& b) { b.basis = 5; }), 5, 0, BondField::Basis},
      {"BasisMinusOne", with([](BondTerms& b) { b.basis = -1; }), 5, 0, BondField::Basis},
      {"YieldMinus100APeriod", good, -200, 0, BondField::Yield},
      {"YieldBelowMinus100APeriod", good, -250, 0, BondField::Yield},
      {"NanYield", good, nan, 0, BondField::Yield},
      {"InfiniteYield", good, inf, 0, BondField::Yield},
      {"ResultTooLarge", with([](BondTerms& b) { b.redemption = 1e308; }), -199.9, 0,
       BondField::Yield},
      {"ZeroPrice", good, std::nullopt, 0, BondField::Price},
      {"NegativePrice", good, std::nullopt, -5, BondField::Price},
      {"NanPrice", good, std::nullopt, nan, BondField::Price},
      {"InfinitePrice", good, std::nullopt, inf, BondField::Price},
      // In the last period the price at -100 % a period is the highest.
      {"PriceAboveLastPeriodsLimit", terms({2024, 1, 10}, {2024, 5, 31}, 4), std::nullopt, 500,
       BondField::Price},
      // Redeemed a period and a day later: this price needs a yield past 1e300 %.
      {"PriceTooLow", terms({2024, 7, 9}, {2025, 1, 10}, 0), std::nullopt, 1e-320,
       BondField::Price},
      {"PriceWhereTheYieldDoesNotMatter", terms({2024, 3, 30}, {2024, 3, 31}, 4), std::nullopt, 99,
       BondField::Settlement},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    const BondResult result =
        c.yield ? bondAtYield(c.bond, *c.yield) : bondAtPrice(c.bond, c.price);
    EXPECT_FALSE(result.figures);
    EXPECT_NE(result.why, "");
    EXPECT_EQ(result.why.find('\n'), std::string::npos);
    EXPECT_EQ(result.field, c.field) << result.why;
  }
}

}  // namespace
}  // namespace zelk::test
