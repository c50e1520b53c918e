// SPDX-License-Identifier: MIT
// The schedule against the AMORT key pressed period by period, its
// refusals, BEG mode, the row where the loan is paid off and no row after
// it, and the schedule after AMORT.
#include "finance/amortization_schedule.h"

#include <cmath>
#include <optional>

#include "finance/amortization.h"
#include "support/calc_fixture.h"
#include "support/row_names.h"

namespace zelk::test {
namespace {

struct Loan {
  double n, i, pv, pmt;
};

struct LoanCase {
  const char* name;
  Loan loan;
  long rows;  // n, or fewer when the balance is paid before the n-th payment
};

void PrintTo(const LoanCase& c, std::ostream* os) {
  *os << c.name << ": n " << shown(c.loan.n) << ", i " << shown(c.loan.i) << ", PV "
      << shown(c.loan.pv) << ", PMT " << shown(c.loan.pmt);
}

class ScheduleMatchesAmort : public CalcTest, public ::testing::WithParamInterface<LoanCase> {};

TEST_P(ScheduleMatchesAmort, EveryRow) {
  const Loan& loan = GetParam().loan;
  FIN(calc, Reg_N) = loan.n;
  FIN(calc, Reg_I) = loan.i;
  FIN(calc, Reg_PV) = loan.pv;
  FIN(calc, Reg_PMT) = loan.pmt;
  std::string why;
  const auto schedule = AmortizationSchedule::fromRegisters(calc, why);
  ASSERT_TRUE(schedule) << why;
  ASSERT_EQ(schedule->periods(), GetParam().rows);
  ASSERT_EQ(schedule->endsWhenPaid(), GetParam().rows < static_cast<long>(loan.n));
  // AMORT one payment at a time counts n up from 0 and lowers PV.
  FIN(calc, Reg_N) = 0;
  double cumulative = 0;
  const auto rows = schedule->rows(1, schedule->periods());
  for (long p = 1; p <= schedule->periods(); ++p) {
    const double balanceBefore = FIN(calc, Reg_PV);
    X(calc) = 1;
    FUNCT_AMORT(calc);
    ASSERT_FALSE(errorShown()) << "period " << p;
    const ScheduleRow& r = rows[static_cast<size_t>(p - 1)];
    cumulative += X(calc);
    ASSERT_EQ(r.period, p);
    ASSERT_EQ(r.interest, X(calc)) << "period " << p;
    ASSERT_EQ(r.cumulativeInterest, cumulative) << "period " << p;
    ASSERT_EQ(schedule->row(p).balance, r.balance) << "random access, period " << p;
    if (p == schedule->periods() && schedule->endsWhenPaid()) {
      // Paid before the n-th payment: the last one is only what was owed.
      ASSERT_LE(FIN(calc, Reg_PV), 0);
      ASSERT_EQ(r.principal, balanceBefore);
      ASSERT_EQ(r.payment, X(calc) + balanceBefore);
      ASSERT_EQ(r.balance, 0);
    } else {
      ASSERT_EQ(r.payment, std::fabs(loan.pmt));
      ASSERT_EQ(r.principal, Y(calc)) << "period " << p;
      ASSERT_EQ(r.balance, FIN(calc, Reg_PV)) << "period " << p;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Loans, ScheduleMatchesAmort,
    ::testing::Values(LoanCase{"ThirtyYearsMonthly", {360, 6.5 / 12, 200000, -1264.14}, 360},
                      LoanCase{"OneYearMonthly", {12, 1, 1000, 88.85}, 12},
                      LoanCase{"PaidOffInTheLastPeriod", {5, 10, 100, 30}, 5},
                      LoanCase{"PaidOffEarly", {8, 10, 100, 30}, 5},
                      LoanCase{"ThreeThousandPeriods", {3000, 0.25, 50000, 130}, 1305},
                      LoanCase{"NoInterest", {24, 0, 2400, -100}, 24},
                      LoanCase{"NoInterestPaidOffEarly", {30, 0, 2400, -100}, 24},
                      LoanCase{"PaymentBelowInterest", {60, 2, 1000, 15}, 60}),
    ByRowName());

TEST_F(CalcTest, ScheduleMarksThePaidOffRowAndNegativeAmortization) {
  FIN(calc, Reg_N) = 8;
  FIN(calc, Reg_I) = 10;
  FIN(calc, Reg_PV) = 100;
  FIN(calc, Reg_PMT) = 30;
  std::string why;
  auto s = AmortizationSchedule::fromRegisters(calc, why);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->firstRowPaidOff(), 5);
  EXPECT_LE(s->row(5).balance, 0);
  EXPECT_GT(s->row(4).balance, 0);
  FIN(calc, Reg_PMT) = 5;  // less than the interest: the balance grows
  s = AmortizationSchedule::fromRegisters(calc, why);
  EXPECT_EQ(s->firstRowPaidOff(), 0);
  EXPECT_LT(s->row(1).principal, 0);
  EXPECT_GT(s->row(8).balance, 100);
}

TEST_F(CalcTest, BeginModePaysBeforeInterest) {
  press("bf");
  FIN(calc, Reg_N) = 2;
  FIN(calc, Reg_I) = 10;
  FIN(calc, Reg_PV) = 100;
  FIN(calc, Reg_PMT) = 100.0 / (1 + 1 / 1.1);
  std::string why;
  const auto s = AmortizationSchedule::fromRegisters(calc, why);
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->beginMode());
  EXPECT_EQ(s->row(1).interest, 0);
  EXPECT_DOUBLE_EQ(s->row(1).balance, 100 - FIN(calc, Reg_PMT));
  EXPECT_EQ(s->row(2).interest, 4.76);
}

TEST_F(CalcTest, ScheduleRefusesWhatIsNoLoan) {
  const Loan bad[] = {{0, 1, 100, 10}, {2.5, 1, 100, 10}, {-3, 1, 100, 10}, {1000001, 1, 100, 10},
                      {12, 1, 0, 10},  {12, 1, -5, 10},   {12, 1, 100, 0}};
  for (const Loan& l : bad) {
    FIN(calc, Reg_N) = l.n;
    FIN(calc, Reg_I) = l.i;
    FIN(calc, Reg_PV) = l.pv;
    FIN(calc, Reg_PMT) = l.pmt;
    std::string why;
    EXPECT_FALSE(AmortizationSchedule::fromRegisters(calc, why)) << l.n << " " << l.pv;
    EXPECT_FALSE(why.empty());
  }
}

// No row after the balance is paid, whatever the registers hold: every
// balance but the last above 0, the last exactly 0 where the table ends
// early, and no interest below 0 on the way.
void expectNoRowPastPaid(const AmortizationSchedule& s) {
  const auto rows = s.rows(1, s.periods());
  ASSERT_EQ(static_cast<long>(rows.size()), s.periods());
  for (size_t k = 0; k + 1 < rows.size(); ++k) {
    ASSERT_GT(rows[k].balance, 0) << "period " << rows[k].period;
    ASSERT_GE(rows[k + 1].interest, 0) << "period " << rows[k + 1].period;
  }
  if (s.endsWhenPaid()) {
    EXPECT_EQ(rows.back().balance, 0);
    EXPECT_LE(rows.back().payment, s.payment());
    EXPECT_EQ(s.firstRowPaidOff(), rows.back().period);
  }
}

// The 30-year loan at 0.5 % a month: its solved payment leaves 0.18 after
// payment 360, so a 361st of 0.18 ends it.
constexpr const char* kThirtyYears = "360n.5i200000vp";

class ScheduleAfterAmort : public CalcTest {
 protected:
  std::optional<AmortizationSchedule> schedule() {
    std::string why;
    auto s = AmortizationSchedule::fromRegisters(calc, why);
    EXPECT_TRUE(s) << why;
    return s;
  }
  // The loan's own schedule, every payment from 1 on, before any AMORT.
  std::vector<ScheduleRow> fromTheStart() {
    Calculator fresh;
    pressKeys(fresh, kThirtyYears);
    FIN(fresh, Reg_N) = 400;  // more than it takes: the table ends where it is paid
    std::string why;
    const auto s = AmortizationSchedule::fromRegisters(fresh, why);
    EXPECT_TRUE(s) << why;
    return s->rows(1, s->periods());
  }
};

TEST_F(ScheduleAfterAmort, ShowsTheAmortizedPaymentsThenGoesOnUntilPaid) {
  // n held the term before AMORT, 0 before AMORT, or AMORT came in two steps:
  // the same payments, the same table.
  for (const char* amort : {"12tn", "0n12tn", "5tn7tn"}) {
    SCOPED_TRACE(amort);
    resetToStartState(calc);
    press(kThirtyYears);
    press(amort);
    ASSERT_FALSE(errorShown());
    const auto made = schedule();
    ASSERT_TRUE(made);
    const AmortizationSchedule& s = *made;
    EXPECT_EQ(s.amortizedEarlier(), 12);
    EXPECT_EQ(s.firstPeriod(), 1);
    EXPECT_EQ(s.startBalance(), 200000);
    EXPECT_TRUE(s.endsWhenPaid());
    const std::vector<ScheduleRow> whole = fromTheStart();
    ASSERT_EQ(s.periods(), 361);
    ASSERT_EQ(static_cast<long>(whole.size()), 361);
    const auto rows = s.rows(1, s.periods());
    for (size_t k = 0; k < rows.size(); ++k) {
      ASSERT_EQ(rows[k].period, whole[k].period);
      ASSERT_EQ(rows[k].payment, whole[k].payment) << "period " << rows[k].period;
      ASSERT_EQ(rows[k].balance, whole[k].balance) << "period " << rows[k].period;
    }
    // Payment 12's balance is the one AMORT left in PV; the last payment
    // is what was still owed.
    EXPECT_EQ(rows[11].balance, fin(Reg_PV));
    EXPECT_NEAR(rows.back().payment, 0.18, 0.005);
    expectNoRowPastPaid(s);
  }
}

TEST_F(ScheduleAfterAmort, EarlierPaymentsTooManyToShowAreNamedAndCountedOn) {
  // 1,500,000 payments of 1 without interest: after 600,000 of them the
  // 900,000 left fill the table on their own.
  press("2000000n0i1500000v1p600000tn");
  ASSERT_FALSE(errorShown());
  const auto made = schedule();
  ASSERT_TRUE(made);
  const AmortizationSchedule& s = *made;
  EXPECT_EQ(s.amortizedEarlier(), 600000);
  EXPECT_EQ(s.firstPeriod(), 600001);
  EXPECT_EQ(s.periods(), 900000);
  EXPECT_EQ(s.lastPeriod(), 1500000);
  EXPECT_EQ(s.row(1).period, 600001);
  EXPECT_EQ(s.row(1).balance, 899999);
  EXPECT_EQ(s.firstRowPaidOff(), 1500000);
}

TEST_F(ScheduleAfterAmort, FollowsTheRegistersOnceTheyChange) {
  press(kThirtyYears);
  press("12tn");
  const auto before = schedule();
  ASSERT_TRUE(before);
  ASSERT_EQ(before->amortizedEarlier(), 12);
  // A new n: the registers describe a loan of their own again.
  press("348n");
  const auto made = schedule();
  ASSERT_TRUE(made);
  const AmortizationSchedule& s = *made;
  EXPECT_EQ(s.amortizedEarlier(), 0);
  EXPECT_EQ(s.periods(), 348);
  EXPECT_EQ(s.startBalance(), fin(Reg_PV));
  EXPECT_FALSE(s.endsWhenPaid());
}

TEST_F(ScheduleAfterAmort, SaysWhenThePaymentsNeverPayTheBalance) {
  // 1,000 a month against 2,000 of interest: the balance only grows.
  press("360n1i200000v1000p12tn");
  ASSERT_FALSE(errorShown());
  std::string why;
  EXPECT_FALSE(AmortizationSchedule::fromRegisters(calc, why));
  EXPECT_EQ(why, "PMT does not cover the interest on the balance in PV, so it is never paid");
  // Before AMORT the same registers are a table of their n payments.
  press("360n");
  EXPECT_TRUE(AmortizationSchedule::fromRegisters(calc, why));
}

TEST_F(ScheduleAfterAmort, PaidOffByAmortShowsWhatAmortTook) {
  // AMORT 400 of 360 payments: the table ends where the balance was paid.
  press(kThirtyYears);
  press("400tn");
  ASSERT_LT(fin(Reg_PV), 0);
  const auto made = schedule();
  ASSERT_TRUE(made);
  const AmortizationSchedule& s = *made;
  EXPECT_EQ(s.amortizedEarlier(), 400);
  EXPECT_EQ(s.periods(), 361);
  expectNoRowPastPaid(s);
}

struct PastPaidCase {
  const char* name;
  const char* keys;
  long rows;
};

void PrintTo(const PastPaidCase& c, std::ostream* os) {
  *os << c.name << ": " << shown(c.keys) << ", " << c.rows << " rows";
}

class NoRowPastPaid : public CalcTest, public ::testing::WithParamInterface<PastPaidCase> {};

TEST_P(NoRowPastPaid, EndsWithTheBalancePaid) {
  press(GetParam().keys);
  ASSERT_FALSE(errorShown());
  std::string why;
  const auto s = AmortizationSchedule::fromRegisters(calc, why);
  ASSERT_TRUE(s) << why;
  EXPECT_EQ(s->periods(), GetParam().rows);
  expectNoRowPastPaid(*s);
}

INSTANTIATE_TEST_SUITE_P(
    Registers, NoRowPastPaid,
    ::testing::Values(PastPaidCase{"MoreThanTheLoanNeeds", "360n.5i200000vp400n", 361},
                      // What AMORT left, with its record gone: n still says 372.
                      PastPaidCase{"TheBalanceAfterAmortAsTyped", "372n.5i197543.98v1199.1p", 349},
                      PastPaidCase{"AfterAmort", "360n.5i200000vp12tn", 361},
                      // AMORT takes each payment at the end of its period: the payment
                      // solved for BEG takes longer that way.
                      PastPaidCase{"BeginModeAfterAmort", "bf360n.5i200000vp12tn", 366},
                      PastPaidCase{"BeginModeMoreThanNeeded", "bf30n1i1000v100p", 11}),
    ByRowName());

}  // namespace
}  // namespace zelk::test
