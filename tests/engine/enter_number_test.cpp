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
  EXPECT_EQ(lastTapeLine(), "12.5");
  ASSERT_TRUE(enterNumber(calc, 3));
  EXPECT_EQ(y(), 12.5) << "after an entered number the next one pushes";
  press("+");
  EXPECT_EQ(x(), 15.5);
}

// The tape writes an entered number whole, as the same number typed
// would stand there, whatever the display's decimals.
TEST_F(EnterNumberTest, TapeKeepsTheWholeNumber) {
  const struct {
    double value;
    const char* typed;  // the keys that type the same number
    const char* line;
  } cases[] = {{1.234, "1.234", "1.234"},          {42, "42", "42"},
               {-12345.5, "12345.5h", "-12345.5"}, {1234567.891, "1234567.891", "1234567.891"},
               {6.02e23, "6.02x23", "6.02E+23"},   {1.5e-20, "1.5x20h", "1.5E-20"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(enterNumber(calc, c.value));
    EXPECT_EQ(lastTapeLine(), c.line) << c.value;
    press(std::string("s ") + c.typed + "\n");
    EXPECT_EQ(tape()[tape().size() - 2], c.line) << "typed " << c.typed;
    EXPECT_EQ(x(), c.value);
  }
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
