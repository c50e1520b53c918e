// SPDX-License-Identifier: MIT
// A number entered from outside the keypad, as a typed and ended one.
#include "engine/number_entry.h"
#include "support/calc_fixture.h"

namespace zelk::test {
namespace {

using EnterNumberTest = CalcTest;

TEST_F(EnterNumberTest, LiftsLikeATypedNumber) {
  press("7\n");  // ENTER: the pasted number replaces the copy
  ASSERT_TRUE(enterNumber(calc, 12.5));
  EXPECT_EQ(x(), 12.5);
  EXPECT_EQ(y(), 7);
  EXPECT_EQ(lastTapeLine(), "12.50");
  ASSERT_TRUE(enterNumber(calc, 3));
  EXPECT_EQ(y(), 12.5) << "after an entered number the next one pushes";
  press("+");
  EXPECT_EQ(x(), 15.5);
}

TEST_F(EnterNumberTest, EndsARunningEntry) {
  press("12");
  ASSERT_TRUE(enterNumber(calc, 5));
  EXPECT_EQ(x(), 5);
  EXPECT_EQ(y(), 12);
  press("4");
  EXPECT_EQ(y(), 5);
}

TEST_F(EnterNumberTest, IsRefusedDuringAPrompt) {
  press("9m");
  const Snapshot before(calc, fe);
  EXPECT_FALSE(enterNumber(calc, 5));
  EXPECT_TRUE(Snapshot(calc, fe) == before);
}

TEST_F(EnterNumberTest, ClearsTheErrorAndItsRecord) {
  press("1\n0/");
  ASSERT_TRUE(errorShown());
  ASSERT_TRUE(enterNumber(calc, 4));
  EXPECT_FALSE(errorShown());
  EXPECT_EQ(errorNumber(), 0) << "no error is left to name after a number is entered";
  EXPECT_EQ(x(), 4);
}

}  // namespace
}  // namespace zelk::test
