// SPDX-License-Identifier: MIT
// AMORT and simple interest.
#include "support/calc_fixture.h"

namespace zelk::test {
namespace {

using AmortTest = CalcTest;

TEST_F(AmortTest, OnePaymentRepaysTheLoan) {
  // Either sign of payment must give the same split: 10 % of 100 is 10 interest, the other 100 of
  // the 110 is principal, and PV falls to 0.
  for (const char* pmt : {"110p", "110hp"}) {
    resetToStartState(calc);
    press(std::string("4n 10i 100v ") + pmt + " 8\n1 tn");
    ASSERT_FALSE(errorShown()) << pmt;
    EXPECT_EQ(x(), 10) << "interest";
    EXPECT_EQ(y(), 100) << "principal";
    EXPECT_EQ(z(), 1) << "payments";
    EXPECT_EQ(t(), 8) << "the former Y";
    EXPECT_EQ(lastx(), 1);
    EXPECT_EQ(fin(Reg_PV), 0);
    // The 4 keyed into N is not cleared; the one payment is added to it.
    EXPECT_EQ(fin(Reg_N), 5);
    EXPECT_EQ(lastTapeLine(), "10.00");
  }
}

TEST_F(AmortTest, InterestIsRoundedToCentsHalfUp) {
  press("1.5i 33v 10p 1 tn");
  EXPECT_EQ(x(), 0.5);  // 49.5 + 0.5 cut to 50, in cents
  EXPECT_EQ(y(), 9.5);
  // A negative product is cut toward zero after adding the half.
  press("1.5hi 100.2v 10p 1 tn");
  // 1.5 % of 100.2 is 150.3 cents: -150.3 + 0.5 = -149.8, cut to -149.
  EXPECT_EQ(x(), -1.49);
}

TEST_F(AmortTest, ContinuesFromTheNewBalanceAndIgnoresBeg) {
  // 30 years monthly at 6.5 %: two runs of 12 payments equal one of 24.
  press("30bn 6.5bi 200000v p 0n 12 tn");
  const double firstInterest = x();
  // Starts from the PV the first run left. N was set to 0 after solving for the payment, so it
  // ends at 12 + 12.
  press("12 tn");
  const double secondInterest = x();
  const double balance = fin(Reg_PV);
  EXPECT_EQ(fin(Reg_N), 24);

  resetToStartState(calc);
  // BEG is switched on only after p has solved for the payment; earlier, it would change the
  // payment itself.
  press("30bn 6.5bi 200000v p bf 0n 24 tn");
  EXPECT_NEAR(x(), firstInterest + secondInterest, 1e-6);
  EXPECT_NEAR(fin(Reg_PV), balance, 1e-6);
  EXPECT_NEAR(x() + y(), 24 * fin(Reg_PMT), 1e-6) << "interest and principal make up the payments";
}

TEST_F(AmortTest, AcceptsAMillionPayments) {
  // 1 % of 1000000 equals the payment, so the balance stays level however many payments run.
  press("1i 1000000v 10000p 1000000 tn");
  ASSERT_FALSE(errorShown());
  EXPECT_EQ(z(), 1000000);
  EXPECT_EQ(fin(Reg_N), 1000000);
}

using SimpleInterestTest = CalcTest;

TEST_F(SimpleInterestTest, BothYearsAndNoLift) {
  press("60n 7i 450hv 1\n2\n3\n7 ti");
  ASSERT_FALSE(errorShown());
  // 450 * 0.07 * 60 / 360, positive although PV was keyed negative.
  EXPECT_EQ(x(), 5.25) << "360-day year";
  EXPECT_EQ(y(), 450);
  EXPECT_EQ(display(), "          5.25");
  EXPECT_DOUBLE_EQ(z(), 60 * 0.07 * 450 / 365);
  // The 7 from X lands here; 1, 2 and 3 are lost.
  EXPECT_EQ(t(), 7);
  EXPECT_EQ(lastx(), 7);
  EXPECT_EQ(fin(Reg_PV), -450) << "no financial register changes";
  EXPECT_EQ(lastTapeLine(), "5.25");
}

}  // namespace
}  // namespace zelk::test
