// SPDX-License-Identifier: MIT
// Square root, power, reciprocal, factorial, e to the x, LN, INTG and FRAC:
// results, stack effects, LAST X and tape lines.
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/mathlib.h"
#include "support/calc_fixture.h"
#include "support/row_names.h"

namespace zelk::test {
namespace {

// T, Z, Y = 9, 8, 7 and X replaced by the next typed number.
const char kStack[] = "9\n8\n7\n";

// One row for a key that works on X alone. The keys string types the operand and presses the key,
// x and lastx are the values expected afterwards, and tapeLine tells whether the key prints its
// result.
struct OneOperandCase {
  const char* name;
  const char* keys;  // the operand and the key
  double x, lastx;
  bool tapeLine;
};

// GoogleTest finds this function through the namespace of its argument and uses it to print the
// parameter, so it must stay in the same namespace as the struct.
void PrintTo(const OneOperandCase& c, std::ostream* os) {
  *os << c.name << ": " << shown(c.keys) << " gives " << shown(c.x);
}

class OneOperand : public CalcTest, public ::testing::WithParamInterface<OneOperandCase> {};

TEST_P(OneOperand, ReplacesXOnly) {
  const OneOperandCase& c = GetParam();
  // Each ENTER copies X into Y and the next digit overwrites the copy. After the last one the
  // stack is T = 9, Z = 8, Y = 7, X = 7, and the operand replaces only that second 7.
  press(kStack);
  const size_t lines = tape().size() + 1;  // the typed operand opens one
  press(c.keys);
  ASSERT_FALSE(errorShown()) << c.name;
  // The comparison allows four units in the last place, which FRAC needs: 2.7 - 2 in doubles lies
  // two units away from 0.7.
  EXPECT_DOUBLE_EQ(x(), c.x) << c.name;
  EXPECT_EQ(y(), 7) << c.name;
  EXPECT_EQ(z(), 8) << c.name;
  EXPECT_EQ(t(), 9) << c.name;
  EXPECT_DOUBLE_EQ(lastx(), c.lastx) << c.name;
  EXPECT_EQ(tape().size(), lines + (c.tapeLine ? 1 : 0)) << c.name;
  if (c.tapeLine) {
    // A printed result has the same text as the display, without the leading blanks that pad it
    // there.
    const std::string shown = display();
    EXPECT_EQ(lastTapeLine(), shown.substr(shown.find_first_not_of(' '))) << c.name;
  }
  EXPECT_EQ(calc.entry.gInputActive, 0) << c.name;
  // With the entry closed and the lift enabled, the next typed number pushes the result up instead
  // of overwriting it.
  EXPECT_EQ(calc.entry.gStackLiftEnabled, 1) << c.name;
}

// The key h changes the sign, so 8hc is the reciprocal of -8. 20! is exact in a double because its
// many factors of 2 leave few significant bits. The exponential accepts a result that underflows
// to 0, while the power key refuses one.
INSTANTIATE_TEST_SUITE_P(
    Cases, OneOperand,
    ::testing::Values(OneOperandCase{"RootOf4", "4by", 2, 4, true},
                      OneOperandCase{"RootOf2", "2by", std::sqrt(2.0), 2, true},
                      OneOperandCase{"RootOf0", "0by", 0, 0, true},
                      OneOperandCase{"ReciprocalOf4", "4c", 0.25, 4, false},
                      OneOperandCase{"ReciprocalOfNegative", "8hc", -0.125, -8, false},
                      OneOperandCase{"FactorialOf0", "0!", 1, 0, false},
                      OneOperandCase{"FactorialOf1", "1!", 1, 1, false},
                      OneOperandCase{"FactorialOf5", "5!", 120, 5, false},
                      OneOperandCase{"FactorialOf20", "20!", 2432902008176640000.0, 20, false},
                      OneOperandCase{"EToThe0", "0bc", 1, 0, true},
                      OneOperandCase{"EToThe1", "1bc", std::exp(1.0), 1, true},
                      OneOperandCase{"EToThe709", "709bc", std::exp(709.0), 709, true},
                      OneOperandCase{"EToTheMinus800IsZero", "800hbc", 0, -800, true},
                      OneOperandCase{"LogOf1", "1bL", 0, 1, true},
                      OneOperandCase{"LogOf10", "10bL", std::log(10.0), 10, true},
                      OneOperandCase{"IntgOfNegative", "2.7hb%", -2, -2.7, true},
                      OneOperandCase{"IntgOfPositive", "5.5b%", 5, 5.5, true},
                      OneOperandCase{"FracOfNegative", "2.7hbr", -0.7, -2.7, true},
                      OneOperandCase{"FracOfPositive", "5.5br", 0.5, 5.5, true}),
    ByRowName());

// Base and exponent are kept as separate key strings, so the test can press ENTER between them and
// stop before y to look at the stack.
struct PowerCase {
  const char* name;
  const char* base;
  const char* exponent;
  double power;
};

void PrintTo(const PowerCase& c, std::ostream* os) {
  *os << c.name << ": " << shown(c.base) << " to the " << shown(c.exponent) << " is "
      << shown(c.power);
}

class Power : public CalcTest, public ::testing::WithParamInterface<PowerCase> {};

// With T, Z = 9, 7 the result drops them to Z, T = 9, 9.
TEST_P(Power, RaisesYToXAndDrops) {
  const PowerCase& c = GetParam();
  press(std::string("9\n7\n") + c.base + "\n" + c.exponent);
  // The exponent is read back from X because its key string, such as 1074h, is not a number the
  // test could compare with LAST X.
  const double exponent = x();
  // Taken once both operands are typed, so the result is the only line still to come.
  const size_t lines = tape().size();
  press("y");
  ASSERT_FALSE(errorShown()) << c.name;
  EXPECT_DOUBLE_EQ(x(), c.power) << c.name;
  EXPECT_EQ(y(), 7) << c.name;
  EXPECT_EQ(z(), 9) << c.name;
  EXPECT_EQ(t(), 9) << c.name;
  EXPECT_EQ(lastx(), exponent) << c.name;
  EXPECT_EQ(tape().size(), lines + 1) << c.name;
}

// A negative base works with a whole exponent of either sign: -2 to the -2 is 1 / 4 = 0.25. 1e308
// still fits below the largest double, about 1.8e308.
INSTANTIATE_TEST_SUITE_P(Cases, Power,
                         ::testing::Values(PowerCase{"TwoToTheTen", "2", "10", 1024},
                                           PowerCase{"NegativeBaseOddExponent", "2h", "3", -8},
                                           PowerCase{"NegativeBaseEvenExponent", "2h", "2h", 0.25},
                                           PowerCase{"ToTheZero", "5", "0", 1},
                                           PowerCase{"SquareRoot", "2", ".5", std::sqrt(2.0)},
                                           PowerCase{"NearTheTop", "10", "308", 1e308},
                                           // Below the normal range the smallest subnormal still
                                           // counts as a result; only 0 is refused.
                                           PowerCase{"SmallestSubnormal", "2", "1074h",
                                                     4.9406564584124654e-324}),
                         ByRowName());

// 99 is the largest argument the key accepts; 100 is refused with error 6.
TEST_F(CalcTest, FactorialOf99HasItsHundredFiftySixDigits) {
  // 99!, exactly.
  const double exact = std::strtod(
      "933262154439441526816992388562667004907159682643816214685929638952175999932299156089414"
      "639761565182862536979208272237582511852109168640000000000000000000000",
      nullptr);
  press("99!");
  ASSERT_FALSE(errorShown());
  // At most 98 roundings of the double product, each within half an ulp.
  EXPECT_NEAR(x(), exact, exact * 98 * (DBL_EPSILON / 2));
  EXPECT_EQ(std::floor(std::log10(x())) + 1, 156);
  // The number is too wide for fixed decimals, so the display changes to an exponent with seven
  // significant digits.
  EXPECT_EQ(display(), " 9.332622E+155");
}

TEST_F(CalcTest, RootOfTheOverflowValueChangesNothing) {
  press("2\n3");
  // The value is put straight into X, which draws nothing: the shown text still dates from the
  // typing. It must be unchanged after the key too, so the key may neither raise an error nor
  // redraw.
  X(calc) = mathlib::kOverflow;
  const Snapshot before(calc, fe);
  const std::string shown = fe.shownText();
  press("by");
  EXPECT_FALSE(errorShown());
  EXPECT_TRUE(Snapshot(calc, fe) == before);
  EXPECT_EQ(fe.shownText(), shown);
}

TEST_F(CalcTest, ReciprocalEndsTheEntryWithoutATapeLine) {
  press("4c");
  EXPECT_EQ(x(), 0.25);
  EXPECT_EQ(lastTapeLine(), "4");
  press("2");
  EXPECT_EQ(x(), 2);
  // The 2 starts a new number and lifts 0.25 into Y. Had the entry stayed open, the digit would
  // have been added to the old one.
  EXPECT_EQ(y(), 0.25);
}

}  // namespace
}  // namespace zelk::test
