// SPDX-License-Identifier: MIT
// RND at every number of decimals: halves away from zero, carries into
// the integer part, negative values, and 0 that changes nothing.
#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>

#include "mathstat/stat_keys.h"
#include "support/calc_fixture.h"
#include "support/row_names.h"

namespace zelk::test {
namespace {

struct RoundCase {
  int places;
  double value;
  const char* rounded;  // as a decimal literal
};

void PrintTo(const RoundCase& c, std::ostream* os) {
  *os << shown(c.value) << " to " << c.places << " decimals is " << c.rounded;
}

// 0p25_To1 for 0.25 at one decimal; Minus0p25_To1 for the same with the
// sign turned.
std::string roundName(const ::testing::TestParamInfo<std::tuple<RoundCase, double>>& info) {
  const auto& [c, sign] = info.param;
  return numberName(sign * c.value) + "_To" + std::to_string(c.places);
}

// Each case runs with both signs: RND is symmetric about zero.
class Round : public CalcTest,
              public ::testing::WithParamInterface<std::tuple<RoundCase, double>> {};

TEST_P(Round, RoundsToTheDisplayedDecimals) {
  const auto& [c, sign] = GetParam();
  const double value = sign * c.value;
  const double expected = sign * std::strtod(c.rounded, nullptr);
  press("t" + std::to_string(c.places) + typed(value));
  const size_t lines = tape().size();
  press("bv");
  ASSERT_FALSE(errorShown());
  EXPECT_DOUBLE_EQ(x(), expected) << value << " to " << c.places;
  EXPECT_EQ(lastx(), value);
  EXPECT_EQ(tape().size(), lines + 1);
  EXPECT_EQ(calc.entry.gInputActive, 0);
  EXPECT_EQ(calc.entry.gStackLiftEnabled, 1);
}

// 2^-(d+1) is an exact half in the d-th decimal.
const RoundCase kHalves[] = {{1, 0.25, "0.3"},
                             {2, 0.125, "0.13"},
                             {3, 0.0625, "0.063"},
                             {4, 0.03125, "0.0313"},
                             {5, 0.015625, "0.01563"},
                             {6, 0.0078125, "0.007813"},
                             {7, 0.00390625, "0.0039063"},
                             {8, 0.001953125, "0.00195313"},
                             {9, 0.0009765625, "0.000976563"},
                             {1, 2.35, "2.4"},
                             {2, 7.125, "7.13"}};

const RoundCase kDigits[] = {{1, 1.2345678912, "1.2"},          {2, 1.2345678912, "1.23"},
                             {3, 1.2345678912, "1.235"},        {4, 1.2345678912, "1.2346"},
                             {5, 1.2345678912, "1.23457"},      {6, 1.2345678912, "1.234568"},
                             {7, 1.2345678912, "1.2345679"},    {8, 1.2345678912, "1.23456789"},
                             {9, 1.2345678912, "1.234567891"},  {2, 0.004, "0"},
                             {2, 123456789.994, "123456789.99"}};

const RoundCase kCarries[] = {{1, 2.96, "3"},       {2, 9.996, "10"},      {3, 0.9996, "1"},
                              {4, 99.99996, "100"}, {5, 1.999996, "2"},    {6, 5.9999996, "6"},
                              {7, 0.99999996, "1"}, {8, 7.999999996, "8"}, {9, 0.9999999996, "1"}};

INSTANTIATE_TEST_SUITE_P(Halves, Round,
                         ::testing::Combine(::testing::ValuesIn(kHalves),
                                            ::testing::Values(1.0, -1.0)),
                         roundName);
INSTANTIATE_TEST_SUITE_P(Digits, Round,
                         ::testing::Combine(::testing::ValuesIn(kDigits),
                                            ::testing::Values(1.0, -1.0)),
                         roundName);
INSTANTIATE_TEST_SUITE_P(Carries, Round,
                         ::testing::Combine(::testing::ValuesIn(kCarries),
                                            ::testing::Values(1.0, -1.0)),
                         roundName);

TEST_F(CalcTest, RoundTapesItsResult) {
  press("t12.96bv");
  EXPECT_EQ(lastTapeLine(), "3.0");
}

// Rounding 0 is not an operation at all: a running entry goes on, and a
// lift disabled by Enter stays disabled.
TEST_F(CalcTest, RoundOfZeroChangesNothing) {
  press("9\n0");
  ASSERT_EQ(calc.entry.gInputActive, 1);
  ASSERT_EQ(calc.entry.gStackLiftEnabled, 1);
  const Snapshot before(calc, fe);
  const std::string shown = fe.shownText();
  press("bv");
  EXPECT_TRUE(Snapshot(calc, fe) == before);
  EXPECT_EQ(fe.shownText(), shown);
  EXPECT_EQ(calc.entry.gInputActive, 1);
  press("5");
  EXPECT_EQ(x(), 5);  // the 0 was continued, not pushed
  EXPECT_EQ(y(), 9);
  EXPECT_EQ(lastTapeLine(), "05");
}

TEST_F(CalcTest, RoundOfZeroKeepsTheLiftDisabledByEnter) {
  press("0\n");
  ASSERT_EQ(calc.entry.gStackLiftEnabled, 0);
  press("bv");
  EXPECT_EQ(calc.entry.gStackLiftEnabled, 0);
}

}  // namespace
}  // namespace zelk::test
