// SPDX-License-Identifier: MIT
// CLS, sigma plus and minus, the means and the standard deviations.
#include <cmath>
#include <string>

#include "engine/calculator.h"
#include "mathstat/stat_keys.h"
#include "support/calc_fixture.h"
#include "support/row_names.h"

namespace zelk::test {
namespace {

// The pairs (x, y) = (1, 2), (2, 4), (3, 7).
const std::string kThreePairs = sigmaPlusKeys({{1, 2}, {2, 4}, {3, 7}});
// T, Z, Y, X = 40, 30, 20, 10 typed on top of whatever is there.
const char kStack[] = "40\n30\n20\n10";

// By hand: Σx = 1+2+3, Σx² = 1+4+9, Σy = 2+4+7, Σy² = 4+16+49, Σxy = 2+8+21. Whole numbers this
// small are exact in a double, so EXPECT_EQ is enough.
TEST_F(CalcTest, SigmaPlusKeepsTheSixSums) {
  press(kThreePairs);
  EXPECT_EQ(reg(Reg_En), 3);
  EXPECT_EQ(reg(Reg_Ex), 6);
  EXPECT_EQ(reg(Reg_Ex2), 14);
  EXPECT_EQ(reg(Reg_Ey), 13);
  EXPECT_EQ(reg(Reg_Ey2), 69);
  EXPECT_EQ(reg(Reg_Exy), 31);
  EXPECT_EQ(x(), 3);
  EXPECT_EQ(display(), "          3.00");
}

// Means 6/3 and 13/3; weighted mean Σxy/Σx = 31/6; variances (14 - 36/3)/2 = 1 and (69 - 169/3)/2
// = 19/3. The keys can run one after another because they work from the registers, not from the
// stack the previous key left.
TEST_F(CalcTest, DerivedValuesOfTheThreePairs) {
  press(kThreePairs + "bg");
  EXPECT_DOUBLE_EQ(x(), 2);
  EXPECT_DOUBLE_EQ(y(), 13.0 / 3);
  press("bm");
  EXPECT_DOUBLE_EQ(x(), 31.0 / 6);
  press("b!");
  EXPECT_DOUBLE_EQ(x(), 1);
  EXPECT_DOUBLE_EQ(y(), std::sqrt(19.0 / 3));
  EXPECT_FALSE(errorShown());
}

// Each key on the three pairs, with T, Z, Y, X = 40, 30, 20, 10 typed.
struct StackCase {
  const char* name;
  const char* keys;
  double x, y, z, t;
  // True when the key must add exactly one tape line, false when it must add none.
  bool tapeLine;
};

void PrintTo(const StackCase& c, std::ostream* os) {
  *os << c.name << ": " << shown(c.keys) << " leaves " << shown(c.x) << ", " << shown(c.y) << ", "
      << shown(c.z) << ", " << shown(c.t);
}

class StatStack : public CalcTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(StatStack, MovesTheStackAsDocumented) {
  const StackCase& c = GetParam();
  press(kThreePairs + kStack);
  // Counted after the stack is typed, so that only the line of the key under test makes a
  // difference.
  const size_t lines = tape().size();
  press(c.keys);
  ASSERT_FALSE(errorShown()) << c.name;
  EXPECT_DOUBLE_EQ(x(), c.x) << c.name;
  EXPECT_DOUBLE_EQ(y(), c.y) << c.name;
  EXPECT_DOUBLE_EQ(z(), c.z) << c.name;
  EXPECT_DOUBLE_EQ(t(), c.t) << c.name;
  EXPECT_EQ(lastx(), 10) << c.name;
  EXPECT_EQ(tape().size(), lines + (c.tapeLine ? 1 : 0)) << c.name;
  const std::string shown = display();
  if (c.tapeLine) {
    // The display pads its number with blanks on the left and the tape does not.
    EXPECT_EQ(lastTapeLine(), shown.substr(shown.find_first_not_of(' '))) << c.name;
  }
  EXPECT_EQ(calc.entry.gStackLiftEnabled, 1) << c.name;
  EXPECT_EQ(calc.entry.gInputActive, 0) << c.name;
}

// Slope (31 - 6·13/3) / (14 - 36/3) = 5/2; intercept 13/3 - 2.5·2 = -2/3; r = 5/√(2 · 38/3), from
// the centred sums of x and y.
const double kSlope = 2.5, kIntercept = -2.0 / 3, kR = 5 / std::sqrt(76.0 / 3);

// Sigma plus and minus put the new count, 3+1 or 3-1, in X alone. Means overwrite X and Y,
// deviations push both results above 10 and 20, and the estimates replace X and push once, with r
// in Y.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatStack,
    ::testing::Values(StackCase{"CLS", "bs", 0, 0, 0, 0, false},
                      StackCase{"SigmaPlus", "e", 4, 20, 30, 40, false},
                      StackCase{"SigmaMinus", "be", 2, 20, 30, 40, false},
                      StackCase{"Means", "bg", 2, 13.0 / 3, 30, 40, true},
                      StackCase{"WeightedMean", "bm", 31.0 / 6, 20, 30, 40, true},
                      StackCase{"Deviations", "b!", 1, std::sqrt(19.0 / 3), 10, 20, true},
                      StackCase{"EstimateOfY", ">", 10 * kSlope + kIntercept, kR, 20, 30, true},
                      StackCase{"EstimateOfX", "b>", (10 - kIntercept) / kSlope, kR, 20, 30, true}),
    ByRowName());

// Registers 0 and 7 lie outside the range from Reg_En to Reg_Exy, so their values must survive.
TEST_F(CalcTest, ClsClearsOnlyTheStatisticsRegistersAndTheStack) {
  press("5m0 6m7 " + kThreePairs + kStack);
  press("bs");
  for (int16_t r = Reg_En; r <= Reg_Exy; ++r) EXPECT_EQ(reg(r), 0) << "register " << r;
  EXPECT_EQ(reg(0), 5);
  EXPECT_EQ(reg(7), 6);
  EXPECT_EQ(lastx(), 10);
}

TEST_F(CalcTest, SigmaMinusUndoesSigmaPlus) {
  press(sigmaPlusKeys({{1.7, -2.3}, {4.1, 9.9}}));
  // Indexed by register number, so Reg_Exy may be at most 6.
  double before[7];
  for (int16_t r = Reg_En; r <= Reg_Exy; ++r) before[r] = reg(r);
  // The pair x = 7.9, y = 3.3 goes in and comes out again. The sums may differ in their last bits
  // afterwards, hence the tolerance, but the count returns to exactly 2.
  press("3.3\n7.9e3.3\n7.9be");
  for (int16_t r = Reg_En; r <= Reg_Exy; ++r)
    EXPECT_NEAR(reg(r), before[r], 1e-13 * std::fabs(before[r]) + 1e-13) << "register " << r;
  EXPECT_EQ(x(), 2);
  EXPECT_EQ(lastx(), 7.9);
}

// From empty registers the count becomes 0-1 and the sums -2 and -3, so the means are -2/-1 = 2
// and -3/-1 = 3.
TEST_F(CalcTest, SigmaMinusOnNoDataGivesANegativeCountThatMeansDivideBy) {
  press("3\n2be");
  EXPECT_EQ(reg(Reg_En), -1);
  EXPECT_EQ(x(), -1);
  press("bg");
  EXPECT_FALSE(errorShown());
  EXPECT_EQ(x(), 2);
  EXPECT_EQ(y(), 3);
}

// For y the numerator is 48 - 12²/3 = 0, which must give 0 and no error. For x it is 21 - 7²/3 =
// 14/3, halved to 7/3.
TEST_F(CalcTest, DeviationOfEqualYIsZero) {
  press(sigmaPlusKeys({{1, 4}, {2, 4}, {4, 4}}) + "b!");
  EXPECT_FALSE(errorShown());
  EXPECT_DOUBLE_EQ(x(), std::sqrt(7.0 / 3));
  EXPECT_EQ(y(), 0);
}

TEST_F(CalcTest, SigmaPlusEndsATypedNumberAndUsesIt) {
  press("2\n1e4");
  EXPECT_EQ(calc.entry.gInputActive, 1);
  press("e");
  EXPECT_EQ(reg(Reg_Ex), 5);
  EXPECT_EQ(reg(Reg_Ey), 3);  // the count 1 lifted into Y made 2 + 1
  press("7");
  EXPECT_EQ(x(), 7);
  EXPECT_EQ(y(), 2);  // the count was lifted, not overwritten
}

}  // namespace
}  // namespace zelk::test
