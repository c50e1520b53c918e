// SPDX-License-Identifier: MIT
// Shift keys, the register prompt's live keys, the keystroke counter, CLP
// and the tape separator.
#include "keys/dispatcher.h"

#include "engine/function_codes.h"
#include "engine/keypad_table.h"
#include "keys/function_table.h"
#include "support/calc_fixture.h"

namespace zelk::test {
namespace {

using DispatcherTest = CalcTest;

// X staying 3 shows that the key does not fall back to its plain meaning, which would give 2 + 3 =
// 5. The shift is used up all the same.
TEST_F(DispatcherTest, ShiftThenKeyWithoutShiftedCodeDoesNothing) {
  press("2\n3t+");
  EXPECT_EQ(x(), 3);
  EXPECT_EQ(y(), 2);
  EXPECT_EQ(calc.dispatch.gTopShift, 0);
}

TEST_F(DispatcherTest, SecondShiftKeyLeavesTheFirstStanding) {
  press("tb5");  // TOP stays: five decimals
  EXPECT_EQ(calc.display.wDecPlaces, 5);
  // The printf format must carry the same number of decimals as wDecPlaces.
  EXPECT_STREQ(calc.display.wFormat, "%#14.5lf");
  EXPECT_EQ(x(), 0) << "no digit was typed";
}

TEST_F(DispatcherTest, BotThenTopStaysBot) {
  press("2.345btv");  // BOT stays: PV key runs RND
  // Rounding to the two decimals shown changes X, which tells RND apart from a plain PV press:
  // that would store 2.345 and leave X alone.
  EXPECT_DOUBLE_EQ(x(), 2.35);
}

TEST_F(DispatcherTest, PromptIgnoresDeadKeysWithoutMovingTheCounter) {
  press("5m");
  // The counter is saved rather than assumed, since the test is about the dead key leaving it as
  // it was.
  const int16_t counter = calc.dispatch.gFinStoCalc;
  press("+");
  EXPECT_EQ(calc.dispatch.gPromptFlag, 1);
  EXPECT_EQ(calc.dispatch.gFinStoCalc, counter);
  EXPECT_EQ(x(), 5);
}

// The 7 is dispatched, then STO: two counts, the second after a reset, so a
// financial key pressed next stores.
TEST_F(DispatcherTest, DigitCompletingPromptCountsTwice) {
  press("5m");
  calc.dispatch.gFinStoCalc = 2;
  press("7");
  // The digit finds 2, which is not reset, and counts it to 3. STO then finds 3, resets it to 0
  // and counts to 1.
  EXPECT_EQ(calc.dispatch.gFinStoCalc, 1);
  EXPECT_EQ(calc.dispatch.gPromptFlag, 0);
  EXPECT_EQ(calc.dispatch.gCurrPromptFunct, 0);
  EXPECT_EQ(reg(7), 5);
  EXPECT_EQ(display(), "          5.00");
}

TEST_F(DispatcherTest, CounterResetsUnlessItReadsTwo) {
  DISPATCHPART(calc, 0);
  EXPECT_EQ(calc.dispatch.gFinStoCalc, 1);
  DISPATCHPART(calc, 0);
  EXPECT_EQ(calc.dispatch.gFinStoCalc, 1) << "1 is reset to 0, then counted";
  calc.dispatch.gFinStoCalc = 2;
  DISPATCHPART(calc, 76);  // unassigned
  // A reading of 2 lets a financial key solve, so the reset must spare it. A code with no function
  // is still counted.
  EXPECT_EQ(calc.dispatch.gFinStoCalc, 3);
}

TEST_F(DispatcherTest, UnassignedCodesNameNothing) {
  // The two lists meet at the edges of the assigned codes: 25 has an operation and 26 has none, 29
  // has none and 30 has one, and 77 stands alone between 76 and 78.
  for (uint16_t c : {0, 26, 29, 42, 48, 76, 78, 1000, 65535})
    EXPECT_EQ(operationFor(c), nullptr) << c;
  for (uint16_t c : {1, 25, 30, 41, 49, 75, 77}) EXPECT_NE(operationFor(c), nullptr) << c;
}

TEST_F(DispatcherTest, KeyIndexOutsideTheKeypadIsIgnored) {
  const Snapshot before(calc, fe);
  EXECUTEPART(calc, -1);
  EXECUTEPART(calc, kKeyCount);
  EXPECT_TRUE(Snapshot(calc, fe) == before);
}

TEST_F(DispatcherTest, ErrorStaysUntilRedrawButFlagClearsAtNextKey) {
  press("1\n0/");
  EXPECT_TRUE(errorShown());
  EXPECT_EQ(display(), " ERROR ");
  press("t");
  EXPECT_FALSE(errorShown());
  EXPECT_EQ(fe.shownText(), " ERROR ") << "TOP redraws nothing";
  EXPECT_EQ(display(), "          0.00") << "a repaint shows X";
}

TEST_F(DispatcherTest, ClearPrefixDropsShiftAndError) {
  press("1\n0/bh");
  EXPECT_FALSE(errorShown());
  // Unlike TOP, this key redraws at once, so the error text is gone without a repaint.
  EXPECT_EQ(fe.shownText(), "          0.00");
  press("t");
  press("bh");
  EXPECT_EQ(calc.dispatch.gTopShift, 0);
  EXPECT_EQ(calc.dispatch.gBotShift, 0);
}

TEST_F(DispatcherTest, ClearPrefixKeepsARunningEntry) {
  press("12bh3");
  // Had the key ended the entry, the 3 would have started a new number and X would be 3.
  EXPECT_EQ(x(), 123);
  EXPECT_EQ(lastTapeLine(), "123");
}

TEST_F(DispatcherTest, SeparatorEndsEntryAndWritesDashes) {
  press("12u3");
  const auto lines = tape();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "12");
  EXPECT_EQ(lines[2], "--------------");
  EXPECT_EQ(lines[3], "3");
  // The separator leaves the stack lift enabled, so typing 3 pushes 12 up to Y.
  EXPECT_EQ(y(), 12);
  EXPECT_EQ(fe.shownText(), "             3");
}

TEST_F(DispatcherTest, SeparatorKeepsTheDisplayString) {
  press("7\n");
  // The text is copied before the press, since comparing the live gLEDStr with itself would prove
  // nothing.
  const std::string before = calc.display.gLEDStr;
  press("u");
  EXPECT_EQ(std::string(calc.display.gLEDStr), before);
}

}  // namespace
}  // namespace zelk::test
