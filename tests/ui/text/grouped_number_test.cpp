// SPDX-License-Identifier: MIT
// Numbers for tables and charts: commas between groups of three digits,
// and whole numbers rounded with halves away from zero.
#include "ui/text/grouped_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zelk::test {
namespace {

TEST(GroupedNumber, CommasBeforeThePointOnly) {
  const struct {
    const char* text;
    const char* grouped;
  } cases[] = {
      {"0", "0"},
      {"123", "123"},
      {"1234", "1,234"},
      {"-123", "-123"},
      {"-1234567", "-1,234,567"},
      {"1234567.891", "1,234,567.891"},
      {"1000.12345", "1,000.12345"},
      {"-100000.5", "-100,000.5"},
      // Exponents, infinities and NaN stay as they are.
      {"1.5e+20", "1.5e+20"},
      {"inf", "inf"},
      {"-inf", "-inf"},
      {"nan", "nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(groupedNumber(c.text), c.grouped) << c.text;
}

TEST(WholeNumberText, HalvesAwayFromZeroEveryDigitWritten) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {0.49999999999999994, "0"},
      {0.5, "1"},
      {1.5, "2"},
      {2.5, "3"},
      {-2.5, "-3"},
      {-0.3, "-0"},
      {1234567.49, "1234567"},
      {199819.19, "199819"},
      {1e20, "100000000000000000000"},
      {std::ldexp(1.0, 60), "1152921504606846976"},
  };
  for (const auto& c : cases) EXPECT_EQ(wholeNumberText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace zelk::test
