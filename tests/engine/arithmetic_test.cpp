// SPDX-License-Identifier: MIT
// + - x / % delta-% %T.
#include <cmath>
#include <limits>

#include "support/calc_fixture.h"
#include "support/row_names.h"

namespace zelk::test {
namespace {

// Presses key strings on the fixture's calculator and compares registers, display and tape with
// expected values. One parameterized suite covers operations that succeed; the other requires a
// refused operation to leave a snapshot unchanged. The single tests follow the stack through a
// full-stack add and a failed division, and check the tape lines and a percentage that overflows.
struct ArithCase {
  const char* keys;
  double x, y, lastx;
  const char* tapeLine;
};

void PrintTo(const ArithCase& c, std::ostream* os) {
  *os << shown(c.keys) << " gives X " << shown(c.x) << ", Y " << shown(c.y) << ", LAST X "
      << shown(c.lastx) << ", tape " << shown(c.tapeLine);
}

class Arithmetic : public CalcTest, public ::testing::WithParamInterface<ArithCase> {};

TEST_P(Arithmetic, Result) {
  const ArithCase& c = GetParam();
  press(c.keys);
  EXPECT_DOUBLE_EQ(x(), c.x) << c.keys;
  EXPECT_DOUBLE_EQ(y(), c.y) << c.keys;
  EXPECT_DOUBLE_EQ(lastx(), c.lastx) << c.keys;
  EXPECT_EQ(lastTapeLine(), c.tapeLine) << c.keys;
  EXPECT_FALSE(errorShown());
}

// A percentage keeps its base in Y: 200 Ent 15 % gives 30 over 200, so a following plus makes 230
// and LAST X is 30, not the typed 15. For r the base is Y as well: (60 - 50) / 50 is 20 percent.
INSTANTIATE_TEST_SUITE_P(Cases, Arithmetic,
                         ::testing::Values(ArithCase{"6\n3-", 3, 0, 3, "3.00"},
                                           ArithCase{"6\n3+", 9, 0, 3, "9.00"},
                                           ArithCase{"6\n3*", 18, 0, 3, "18.00"},
                                           ArithCase{"6\n3/", 2, 0, 3, "2.00"},
                                           ArithCase{"200\n15%", 30, 200, 15, "30.00"},
                                           ArithCase{"200\n15%+", 230, 0, 30, "230.00"},
                                           ArithCase{"50\n60r", 20, 50, 60, "20.00"},
                                           ArithCase{"200\n50L", 25, 200, 50, "25.00"},
                                           ArithCase{"200\n50l", 25, 200, 50, "25.00"}),
                         ByKeys());

TEST_F(CalcTest, SubtractionTapesOperandsAndResult) {
  press("6\n3-");
  // Ent adds no line of its own; only the minus adds a result below the two operands.
  EXPECT_EQ(tape(), (std::vector<std::string>{"          0.00", "6", "3", "3.00"}));
}

TEST_F(CalcTest, AddWithFullStackDropsT) {
  // The stack holds 4, 3, 2, 1 from X to T. The sum 7 takes X, 2 and 1 move down, and T keeps its
  // 1, so Z and T end equal.
  press("1\n2\n3\n4+");
  EXPECT_EQ(x(), 7);
  EXPECT_EQ(y(), 2);
  EXPECT_EQ(z(), 1);
  EXPECT_EQ(t(), 1);
}

// Each error leaves registers, LAST X and the tape as they were, ends the
// entry and leaves the lift on.
class ArithmeticError : public CalcTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ArithmeticError, ChangesNothing) {
  const std::string keys = GetParam();
  // The operands go in before the snapshot, so only the refused key lies between the two states
  // compared.
  press(keys.substr(0, keys.size() - 1));
  const Snapshot before(calc, fe);
  press(keys.substr(keys.size() - 1));
  EXPECT_TRUE(errorShown());
  EXPECT_EQ(errorNumber(), 1);
  EXPECT_TRUE(Snapshot(calc, fe) == before);
  EXPECT_EQ(calc.entry.gInputActive, 0);
  EXPECT_EQ(calc.entry.gStackLiftEnabled, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArithmeticError, ::testing::Values("1\n0/", "0\n60r", "0\n5L"),
                         ByKeyString());

TEST_F(CalcTest, DivideByZeroThenDigitPushesZero) {
  press("1\n0/5");
  // The refused division leaves 0 in X with the lift on, so the 5 pushes it to Y and the 1 to Z.
  // Without the lift the 5 would replace the 0.
  EXPECT_EQ(x(), 5);
  EXPECT_EQ(y(), 0);
  EXPECT_EQ(z(), 1);
}

// A product beyond the double range is stored as an infinity, not refused.
TEST_F(CalcTest, PercentBeyondTheRangeIsStored) {
  // 200 percent of the largest double is twice that value, so no order of multiplying and dividing
  // keeps it finite.
  Y(calc) = std::numeric_limits<double>::max();
  X(calc) = 200;
  press("%");
  EXPECT_FALSE(errorShown());
  EXPECT_EQ(x(), HUGE_VAL);
  EXPECT_EQ(display(), "           INF");
}

TEST_F(CalcTest, PercentEndsEntryAndTapesBoth) {
  press("200\n15%");
  const auto lines = tape();
  EXPECT_EQ(lines[lines.size() - 2], "15");
  EXPECT_EQ(lines.back(), "30.00");
}

}  // namespace
}  // namespace zelk::test
