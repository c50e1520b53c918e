// SPDX-License-Identifier: MIT
// Sums of money that cancel show 0, not the noise binary fractions leave:
// + and - give exactly +0 when the result is at most 2^-48 of the larger
// operand, and nothing else changes.
#include <cmath>

#include "support/calc_fixture.h"

namespace zelk::test {
namespace {

struct CancelCase {
  const char* name;
  const char* keys;
  double expected;  // compared bit for bit: 0 must be +0
  const char* display;
};

class Cancellation : public CalcTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(Cancellation, ShowsTheSumAsWorkedByHand) {
  press(GetParam().keys);
  EXPECT_EQ(x(), GetParam().expected);
  EXPECT_EQ(std::signbit(x()), std::signbit(GetParam().expected));
  EXPECT_EQ(display(), GetParam().display);
  EXPECT_EQ(lastTapeLine(), std::string(GetParam().display)
                                .substr(std::string(GetParam().display).find_first_not_of(' ')));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Cancellation,
    ::testing::Values(
        CancelCase{"ChangeFromABill", "504.99\n375-35-5-30-59.99-", 0.0, "          0.00"},
        CancelCase{"TenthsThatCancel", "0.1\n0.2+0.3-", 0.0, "          0.00"},
        CancelCase{"SquareLessItsValue", "1.1\n1.1*1.21-", 0.0, "          0.00"},
        // -0.3 + 0.3 after noise: +0, never -0.
        CancelCase{"NegativeSumGivesPlusZero", "0.1h\n0.2h+0.3+", 0.0, "          0.00"},
        // A small true difference stays.
        CancelCase{"RealCentsStay", "100.01\n100-", 100.01 - 100.0, "          0.01"},
        CancelCase{"TinyOperandsKeepTheirSum", "1x20h\n2x20h+", 1e-20 + 2e-20, "         3E-20"},
        // One operand 0: the sum is the other, whatever its size.
        CancelCase{"ZeroOperandKeepsTheOther", "1x20h\n0+", 1e-20, "         1E-20"}),
    [](const ::testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

// Only + and -: a product and a quotient keep their last bits.
TEST_F(CalcTest, ProductsAndQuotientsKeepTheirLastBits) {
  press("1.1\n1.1*");
  EXPECT_EQ(x(), 1.1 * 1.1);
  EXPECT_NE(x(), 1.21);
  press("s 0.3\n0.1/");
  EXPECT_EQ(x(), 0.3 / 0.1);
  EXPECT_NE(x(), 3.0);
}

}  // namespace
}  // namespace zelk::test
