// SPDX-License-Identifier: MIT
// One rate as nominal, effective, continuous and per payment: the classic
// figures, round trips between the three, and the refusals.
#include "finance/rate_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zelk::test {
namespace {

// Runs one conversion that is expected to succeed. A refusal fails the check on why, and the NAN
// figures that stand in for the missing ones then fail each EXPECT_NEAR on them, so the test goes
// on without reading an empty optional.
RateFigures figures(RateKind kind, double rate, double m, std::optional<double> p = {}) {
  const RateConversion c = convertRate(kind, rate, m, p);
  EXPECT_EQ(c.why, "");
  return c.figures.value_or(RateFigures{NAN, NAN, NAN, {}});
}

TEST(RateConversion, ClassicCases) {
  const RateFigures monthly = figures(RateKind::Nominal, 6, 12);
  EXPECT_NEAR(monthly.effective, 6.1678, 5e-5);
  // The loose check above pins the textbook figure. This one pins the formula to double precision:
  // 6 / 12 = 0.5 % a month, and 1.005 to the 12th is 1.061678.
  EXPECT_NEAR(monthly.effective, (std::pow(1.005, 12) - 1) * 100, 1e-12);
  // The continuous rate is the logarithm of the same yearly growth: 12 * ln(1.005) = 0.059850, or
  // about 5.985 %.
  EXPECT_NEAR(monthly.continuous, 12 * std::log(1.005) * 100, 1e-12);
  // Compared exactly, because the figure that was given must come back without rounding.
  EXPECT_EQ(monthly.nominal, 6);

  const RateFigures continuous = figures(RateKind::Continuous, 5, 1);
  EXPECT_NEAR(continuous.effective, 5.1271, 5e-5);
  EXPECT_NEAR(continuous.effective, std::expm1(0.05) * 100, 1e-12);
  EXPECT_NEAR(continuous.nominal, continuous.effective, 1e-12);  // once a year

  // 5 % effective compounded daily, paid monthly.
  const RateFigures daily = figures(RateKind::Effective, 5, 365, 12.0);
  // About 4.8793 %. The tolerance is wider here because the power lies close to 1: its rounding of
  // about 1e-16 is multiplied by 36500 and reaches about 4e-12.
  EXPECT_NEAR(daily.nominal, 365 * (std::pow(1.05, 1.0 / 365) - 1) * 100, 1e-11);
  ASSERT_TRUE(daily.perPayment);
  // The payment rate follows from the effective rate alone, about 0.4074 % a month, however often
  // interest is compounded.
  EXPECT_NEAR(*daily.perPayment, (std::pow(1.05, 1.0 / 12) - 1) * 100, 1e-12);

  // Paid as often as compounded: the nominal rate spread evenly.
  const RateFigures evenly = figures(RateKind::Nominal, 6, 12, 12.0);
  EXPECT_NEAR(*evenly.perPayment, 0.5, 1e-14);
}

// Nominal to effective and back, over rates and compoundings a year, also
// negative rates and tiny ones where 1 + r loses digits.
TEST(RateConversion, RoundTrips) {
  // Each pair is a legal rate: the lowest, -50 %, stays above -100 % a period even with one
  // compounding a year.
  for (double m : {1.0, 2.0, 4.0, 12.0, 52.0, 365.0, 1e6}) {
    for (double rate : {-50.0, -1.0, 1e-9, 0.0, 3.25, 6.0, 24.0, 150.0, 1e4}) {
      const RateFigures there = figures(RateKind::Nominal, rate, m);
      const RateFigures back = figures(RateKind::Effective, there.effective, m);
      // The allowed error is absolute for rates up to 1 % and relative above. It also grows with
      // the root of m, as the rate per period shrinks beside 1: 6 % with m = 1e6 may be off by
      // 6e-10.
      EXPECT_NEAR(back.nominal, rate, 1e-13 * std::max(1.0, std::fabs(rate)) * std::sqrt(m))
          << rate << " with " << m;
      const RateFigures fromContinuous = figures(RateKind::Continuous, there.continuous, m);
      EXPECT_NEAR(fromContinuous.effective, there.effective,
                  1e-13 * std::max(1.0, std::fabs(there.effective)))
          << rate << " with " << m;
    }
  }
}

TEST(RateConversion, RefusalsSayWhy) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    RateKind kind;
    double rate;
    double m;
    std::optional<double> p;
    const char* why;
  } cases[] = {
      {RateKind::Effective, -100, 1, {}, "an effective rate must be above -100 %"},
      {RateKind::Effective, -250, 1, {}, "an effective rate must be above -100 %"},
      {RateKind::Nominal,
       -1200,
       12,
       {},
       "a nominal rate at or below -100 % times the compoundings"},
      {RateKind::Nominal,
       -1300,
       12,
       {},
       "a nominal rate at or below -100 % times the compoundings"},
      {RateKind::Continuous, -5000, 1, {}, "the rate is so low that it is -100 % effective"},
      {RateKind::Continuous, 80000, 1, {}, "a figure is too large for a double"},
      {RateKind::Effective, inf, 1, {}, "the rate must be a finite number"},
      {RateKind::Effective, NAN, 1, {}, "the rate must be a finite number"},
      {RateKind::Nominal, 6, 0, {}, "compoundings a year must be a whole number"},
      {RateKind::Nominal, 6, 2.5, {}, "compoundings a year must be a whole number"},
      {RateKind::Nominal, 6, 2e9, {}, "compoundings a year must be a whole number"},
      {RateKind::Effective, 6, 1, 0.0, "payments a year must be a whole number"},
      {RateKind::Effective, 6, 1, 0.5, "payments a year must be a whole number"},
      {RateKind::Effective, 6, 1, -12.0, "payments a year must be a whole number"},
  };
  for (const auto& c : cases) {
    const RateConversion result = convertRate(c.kind, c.rate, c.m, c.p);
    EXPECT_FALSE(result.figures) << c.why;
    // Only the start of the message is compared, so a refusal may add details after the listed
    // text.
    EXPECT_EQ(result.why.substr(0, std::string(c.why).size()), c.why) << result.why;
  }
  // Just above the edge is still a rate.
  EXPECT_TRUE(convertRate(RateKind::Nominal, -1100, 12, {}).figures);
  // Here 1 + r is 0.0001, still positive, so its logarithm exists. The nominal case before it
  // comes to -1100 / 12 = -91.67 % a period.
  EXPECT_TRUE(convertRate(RateKind::Effective, -99.99, 1, {}).figures);
}

}  // namespace
}  // namespace zelk::test
