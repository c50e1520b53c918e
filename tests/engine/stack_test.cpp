// SPDX-License-Identifier: MIT
// The stack, its lift protocol, and ENTER, CLX, x<>y, roll down, LAST X.
#include "support/calc_fixture.h"

namespace zelk::test {
namespace {

class StackTest : public CalcTest {
 protected:
  // X, Y, Z, T = 1, 2, 3, 4.
  void fillStack() { press("4\n3\n2\n1"); }
};

TEST_F(StackTest, FirstNumberPushesTheStartZero) {
  press("5");
  EXPECT_EQ(x(), 5);
  EXPECT_EQ(y(), 0);
}

TEST_F(StackTest, NumberAfterEnterReplacesTheCopy) {
  press("5\n3");
  EXPECT_EQ(x(), 3);
  EXPECT_EQ(y(), 5);
  EXPECT_EQ(z(), 0);
}

TEST_F(StackTest, EnterTwiceFillsYAndZ) {
  press("5\n\n");
  EXPECT_EQ(x(), 5);
  EXPECT_EQ(y(), 5);
  EXPECT_EQ(z(), 5);
  EXPECT_EQ(tape().size(), 2u) << "ENTER writes no tape line";
}

TEST_F(StackTest, ClxKeepsLastXAndEnablesLift) {
  press("9s7");
  EXPECT_EQ(x(), 7);
  EXPECT_EQ(y(), 0);
  EXPECT_EQ(lastx(), 9);
}

TEST_F(StackTest, RollDownFourTimesRestores) {
  fillStack();
  press("d");
  EXPECT_EQ(x(), 2);
  EXPECT_EQ(y(), 3);
  EXPECT_EQ(z(), 4);
  EXPECT_EQ(t(), 1);
  press("ddd");
  EXPECT_EQ(x(), 1);
  EXPECT_EQ(y(), 2);
  EXPECT_EQ(z(), 3);
  EXPECT_EQ(t(), 4);
}

TEST_F(StackTest, TwoOperandOperationDuplicatesT) {
  fillStack();
  press("+");
  EXPECT_EQ(x(), 3);
  EXPECT_EQ(y(), 3);
  EXPECT_EQ(z(), 4);
  EXPECT_EQ(t(), 4);
}

TEST_F(StackTest, SwapExchangesXAndY) {
  fillStack();
  press("w");
  EXPECT_EQ(x(), 2);
  EXPECT_EQ(y(), 1);
  EXPECT_EQ(z(), 3);
}

TEST_F(StackTest, LastXReplacesXWithoutLift) {
  press("2\n3+b\n");
  EXPECT_EQ(x(), 3);
  EXPECT_EQ(y(), 0);
  EXPECT_EQ(lastTapeLine(), "3.00") << "LAST X writes its value to the tape";
}

// Each of these ends a running entry and leaves the lift on, so the next
// digit starts a new number and pushes the stack.
TEST_F(StackTest, StackKeysEndTheEntry) {
  for (const char* key : {"w", "d", "b\n"}) {
    Calculator fresh;
    HeadlessFrontEnd freshFe;
    freshFe.attach(fresh);
    pressKeys(fresh, std::string("12") + key + "4");
    EXPECT_EQ(X(fresh), 4) << key;
    EXPECT_EQ(fresh.entry.gInputActive, 1) << key;
    EXPECT_NE(Y(fresh), 124) << key;
  }
}

TEST_F(StackTest, StackMovesCarryTheFlagsWord) {
  calc.regs.gStackRegs[0].gRegFlags = 7;
  press("\n");
  EXPECT_EQ(calc.regs.gStackRegs[1].gRegFlags, 7);
  press("w");
  EXPECT_EQ(calc.regs.gStackRegs[1].gRegFlags, 7) << "x<>y moves values only";
}

}  // namespace
}  // namespace zelk::test
