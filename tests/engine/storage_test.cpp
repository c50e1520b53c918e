// SPDX-License-Identifier: MIT
// STO, RCL and CLR through the register prompt.
#include <cstring>

#include "engine/number_entry.h"
#include "keys/dispatcher.h"
#include "support/calc_fixture.h"
#include "support/row_names.h"

namespace zelk::test {
namespace {

using StorageTest = CalcTest;

// The two tape lines are the start line and the typed 12.5. The display shows 12.50 because STO
// ends the entry and X is formatted again.
TEST_F(StorageTest, StoreKeepsXAndWritesNoTape) {
  press("12.5m3");
  EXPECT_EQ(reg(3), 12.5);
  EXPECT_EQ(x(), 12.5);
  EXPECT_EQ(tape().size(), 2u);
  EXPECT_EQ(fe.shownText(), "         12.50");
  EXPECT_EQ(calc.entry.gInputActive, 0) << "STO ends the entry";
}

// CLX empties X between the two prompts, so the 4 at the end can only come from register 10 + 7 =
// 17.
TEST_F(StorageTest, PointDesignatesTheUpperTen) {
  press("4m.7s g.7");
  EXPECT_EQ(reg(17), 4);
  EXPECT_EQ(x(), 4);
}

TEST_F(StorageTest, RecallLiftsAndTapes) {
  press("9m0 3");
  press("g0");
  EXPECT_EQ(x(), 9);
  EXPECT_EQ(y(), 3);
  EXPECT_EQ(lastx(), 3);
  EXPECT_EQ(lastTapeLine(), "9.00");
}

// After ENTER X and Y are 5. The recall still pushes, giving 0, 5, 5, but leaves the lift off, so
// the 7 replaces the recalled 0 and Z keeps its 5.
TEST_F(StorageTest, RecallAfterEnterKeepsLiftOff) {
  press("5\ng27");
  EXPECT_EQ(x(), 7);
  EXPECT_EQ(y(), 5);
  EXPECT_EQ(z(), 5);
}

struct FinRecall {
  const char* name;
  char key;
  int16_t reg;
};

void PrintTo(const FinRecall& c, std::ostream* os) { *os << c.name << " by RCL " << shown(c.key); }

class RecallFinancial : public CalcTest, public ::testing::WithParamInterface<FinRecall> {};

TEST_P(RecallFinancial, LetterKeyRecallsItsRegister) {
  // The register is set directly, so the row tests the recall alone.
  FIN(calc, GetParam().reg) = 42.5;
  press(std::string("g") + GetParam().key);
  EXPECT_EQ(x(), 42.5);
  EXPECT_EQ(calc.dispatch.gPromptFlag, 0);
  EXPECT_EQ(lastTapeLine(), "42.50");
}

INSTANTIATE_TEST_SUITE_P(Keys, RecallFinancial,
                         ::testing::Values(FinRecall{"N", 'n', Reg_N}, FinRecall{"I", 'i', Reg_I},
                                           FinRecall{"PV", 'v', Reg_PV},
                                           FinRecall{"PMT", 'p', Reg_PMT},
                                           FinRecall{"FV", 'f', Reg_FV}),
                         ByRowName());

// The two registers hold different values, so the 3 shows that the point outweighs the letter's
// own register.
TEST_F(StorageTest, RecallPointLetterIsRegisterTen) {
  DATA(calc, 10) = 3;
  FIN(calc, Reg_N) = 8;
  press("g.n");
  EXPECT_EQ(x(), 3);
}

// The letter stores into PV without closing the prompt, so the 4 completes the same STO and the
// 1000 goes to register 4 as well.
TEST_F(StorageTest, StorePromptStaysOpenAfterFinancialKey) {
  press("1000mv4");
  EXPECT_EQ(fin(Reg_PV), 1000);
  EXPECT_EQ(reg(4), 1000);
}

TEST_F(StorageTest, OperatorKeysAreDeadDuringPrompt) {
  // The s would clear X if it got through, so X still being 5 shows it was ignored.
  press("5g+*s");
  EXPECT_EQ(calc.dispatch.gPromptFlag, 1);
  EXPECT_EQ(x(), 5);
}

TEST_F(StorageTest, ClearRegistersKeepsOldXInLastX) {
  press("7m9 2m.1 3v 4");
  press("bx");
  EXPECT_EQ(lastx(), 4);
  for (int16_t r = 0; r < kDataRegCount; ++r) EXPECT_EQ(reg(r), 0) << r;
  EXPECT_EQ(x(), 0);
  EXPECT_EQ(y(), 0);
  EXPECT_EQ(fin(Reg_PV), 0);
  // The start line and the four typed numbers 7, 2, 3 and 4 make five.
  EXPECT_EQ(tape().size(), 5u) << "CLR writes no tape line";
}

// No key can designate a register beyond 19; an altered prompt shows
// error 6 and changes nothing.
TEST_F(StorageTest, RegisterOutOfRangeIsError6) {
  for (const char* prompt : {"RCL 25", "STO 99"}) {
    press("3");
    // Taken before the prompt is forged, so it holds the state that the refused operation must
    // leave.
    const Snapshot before(calc, fe);
    INIT_LEDSTR(calc);
    // Six characters are copied without a terminator; whatever follows them stays as INIT_LEDSTR
    // left it.
    std::memcpy(calc.display.gLEDStr, prompt, 6);
    calc.dispatch.gPromptFlag = 2;
    // The part number has to match the forged text: 21 for RCL, 20 for STO.
    DISPATCHPART(calc, prompt[0] == 'R' ? 21 : 20);
    EXPECT_EQ(calc.display.lastErrorNumber, 6) << prompt;
    EXPECT_TRUE(Snapshot(calc, fe) == before) << prompt;
    press("bh");
  }
}

}  // namespace
}  // namespace zelk::test
