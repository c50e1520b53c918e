// SPDX-License-Identifier: MIT
// The TVM keys' store-or-solve rule, the STO and RCL prompts, 12x, 12/,
// BEG, END and FIN.
#include "finance/tvm.h"
#include "support/calc_fixture.h"

namespace zelk::test {
namespace {

using TvmKeysTest = CalcTest;

TEST_F(TvmKeysTest, TypedNumbersStoreAndASecondPressSolves) {
  press("1000v 100p");
  EXPECT_EQ(fin(Reg_PV), 1000);
  EXPECT_EQ(fin(Reg_PMT), 100);
  EXPECT_EQ(x(), 100) << "a store leaves X";
  EXPECT_EQ(tape().size(), 3u) << "a store writes no tape line";
  EXPECT_EQ(calc.dispatch.gFinStoCalc, 2);

  press("1n 10i v");  // N = 1, I = 10, FV = 0: PV solves to 100 / 1.1
  EXPECT_NEAR(fin(Reg_PV), 100 / 1.1, 1e-12);
  EXPECT_EQ(x(), fin(Reg_PV));
  EXPECT_EQ(lastx(), 10) << "the solve consumes X";
  EXPECT_EQ(lastTapeLine(), "90.91");
}

TEST_F(TvmKeysTest, AnyOtherKeyBetweenMakesTheNextKeyStore) {
  // ENTER, BEG and a shift key with no function each reset the counter.
  for (const char* between : {"\n", "bf", "t+"}) {
    resetToStartState(calc);
    press("12n 10i 100v");
    press(between);
    press("v");
    EXPECT_EQ(fin(Reg_PV), 100) << "after '" << between << "'";
    EXPECT_FALSE(errorShown());
  }
}

TEST_F(TvmKeysTest, AChainOfKeysSolvesEachInTurn) {
  press("1n 10i 100v 0f p");  // PMT = 110
  EXPECT_NEAR(fin(Reg_PMT), 110, 1e-9);
  press("f");  // FV from PV = 100 and PMT = 110 (signed): 110 + 110
  EXPECT_NEAR(fin(Reg_FV), 220, 1e-9);
}

TEST_F(TvmKeysTest, AnErrorStillLetsTheNextKeySolve) {
  press("0n 10i 100p v");
  EXPECT_EQ(errorNumber(), 1);
  EXPECT_EQ(calc.dispatch.gFinStoCalc, 2);
  press("v");
  EXPECT_EQ(errorNumber(), 1) << "solved again, not stored";
  press("5n v");  // a typed number makes n store; v then solves
  EXPECT_FALSE(errorShown());
  EXPECT_NEAR(fin(Reg_PV), 100 * ANNUITY(5, 0.1), 1e-9);
}

TEST_F(TvmKeysTest, RecallPromptTakesTheRegisterLetter) {
  press("7n 3 gn");
  EXPECT_EQ(x(), 7);
  EXPECT_EQ(y(), 3);
  EXPECT_EQ(fin(Reg_N), 7) << "n was recalled, not stored";
}

// While a STO prompt is open a financial key stores whatever the counter
// says, so no solve runs and no prompt text reaches the tape.
TEST_F(TvmKeysTest, StorePromptMakesEveryFinancialKeyStore) {
  press("1000mvp4");
  EXPECT_EQ(fin(Reg_PV), 1000);
  EXPECT_EQ(fin(Reg_PMT), 1000);
  EXPECT_EQ(reg(4), 1000);
  EXPECT_FALSE(errorShown());
  ASSERT_EQ(tape().size(), 2u);
  EXPECT_EQ(tape()[1], "1000");
  EXPECT_EQ(calc.dispatch.gPromptFlag, 0);
}

TEST_F(TvmKeysTest, StorePromptKeepsStoringAfterARepeatedKey) {
  press("7mvvp.2");
  EXPECT_FALSE(errorShown()) << "a solve of PV would fail with N = 0";
  EXPECT_EQ(fin(Reg_PV), 7);
  EXPECT_EQ(fin(Reg_PMT), 7);
  EXPECT_EQ(reg(12), 7);
  EXPECT_EQ(tape().size(), 2u);
}

TEST_F(TvmKeysTest, StorePromptSetsTheCounterAsAStoreDoes) {
  press("12n 10i 1000v 5mp");
  EXPECT_EQ(fin(Reg_PMT), 5);
  EXPECT_EQ(calc.dispatch.gFinStoCalc, 2) << "a financial key right after it solves";
  press("1");
  EXPECT_EQ(reg(1), 5);
}

TEST_F(TvmKeysTest, TwelveTimesAndTwelfthStoreAndLetTheNextKeySolve) {
  press("30bn");
  EXPECT_EQ(fin(Reg_N), 360);
  EXPECT_EQ(x(), 30);
  press(" 6.5bi");
  EXPECT_DOUBLE_EQ(fin(Reg_I), 6.5 / 12);
  EXPECT_EQ(x(), 6.5);
  press(" 200000v p");
  EXPECT_EQ(display(), "       1264.14");
  EXPECT_EQ(lastTapeLine(), "1264.14");
}

TEST_F(TvmKeysTest, BegEndAndFin) {
  press("1n 10i 110p bf");
  EXPECT_EQ(calc.finance.gBegEndFlag, 1);
  press("bw");  // FIN
  EXPECT_EQ(calc.finance.gBegEndFlag, 1) << "FIN keeps the payment mode";
  for (int16_t r = Reg_N; r <= Reg_FV; ++r) EXPECT_EQ(fin(r), 0);
  EXPECT_EQ(x(), 110) << "FIN leaves the stack";
  press("bp");
  EXPECT_EQ(calc.finance.gBegEndFlag, 0);
}

TEST(DiscountFunctions, AnnuityIsZeroWithoutInterest) {
  for (double n : {0.0, 1.0, 12.0, 360.0, -5.0}) EXPECT_EQ(ANNUITY(n, 0), 0) << n;
  EXPECT_DOUBLE_EQ(COMPOUND(2, 0.1), 1.21);
  EXPECT_DOUBLE_EQ(ANNUITY(2, 0.1), (1 / 1.1 + 1 / 1.21));
}

}  // namespace
}  // namespace zelk::test
