// SPDX-License-Identifier: MIT
// The schedule against the AMORT key pressed period by period, its
// refusals, BEG mode and the row where the loan is paid off.
#include "finance/amortization_schedule.h"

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
  ASSERT_EQ(schedule->periods(), static_cast<long>(loan.n));
  // AMORT one payment at a time counts n up from 0 and lowers PV.
  FIN(calc, Reg_N) = 0;
  double cumulative = 0;
  const auto rows = schedule->rows(1, schedule->periods());
  for (long p = 1; p <= schedule->periods(); ++p) {
    X(calc) = 1;
    FUNCT_AMORT(calc);
    ASSERT_FALSE(errorShown()) << "period " << p;
    const ScheduleRow& r = rows[static_cast<size_t>(p - 1)];
    cumulative += X(calc);
    ASSERT_EQ(r.period, p);
    ASSERT_EQ(r.interest, X(calc)) << "period " << p;
    ASSERT_EQ(r.principal, Y(calc)) << "period " << p;
    ASSERT_EQ(r.balance, FIN(calc, Reg_PV)) << "period " << p;
    ASSERT_EQ(r.cumulativeInterest, cumulative) << "period " << p;
    ASSERT_EQ(schedule->row(p).balance, r.balance) << "random access, period " << p;
    if (FIN(calc, Reg_PV) <= 0) break;  // AMORT refuses a balance of 0 or below
  }
}

INSTANTIATE_TEST_SUITE_P(
    Loans, ScheduleMatchesAmort,
    ::testing::Values(LoanCase{"ThirtyYearsMonthly", {360, 6.5 / 12, 200000, -1264.14}},
                      LoanCase{"OneYearMonthly", {12, 1, 1000, 88.85}},
                      LoanCase{"PaidOffEarly", {5, 10, 100, 30}},
                      LoanCase{"ThreeThousandPeriods", {3000, 0.25, 50000, 130}},
                      LoanCase{"NoInterest", {24, 0, 2400, -100}},
                      LoanCase{"PaymentBelowInterest", {60, 2, 1000, 15}}),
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

}  // namespace
}  // namespace zelk::test
