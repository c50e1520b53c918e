// SPDX-License-Identifier: MIT
// The cash-flow model: arrows, directions, timing, elision, scaling and
// the sentence for screen readers.
#include "ui/money/diagram.h"

#include "support/calc_fixture.h"
#include "support/row_names.h"

namespace zelk::test {
namespace {

class DiagramTest : public CalcTest {
 protected:
  void set(double n, double i, double pv, double pmt, double fv) {
    FIN(calc, Reg_N) = n;
    FIN(calc, Reg_I) = i;
    FIN(calc, Reg_PV) = pv;
    FIN(calc, Reg_PMT) = pmt;
    FIN(calc, Reg_FV) = fv;
  }
  std::vector<double> times(const DiagramModel& m, DiagramArrow::Kind kind) {
    std::vector<double> t;
    for (const auto& a : m.arrows)
      if (a.kind == kind) t.push_back(a.time);
    return t;
  }
};

TEST_F(DiagramTest, MonthlyLoanSentence) {
  set(360, 6.5 / 12, 200000, -1264.14, 0);
  const DiagramModel m = diagramFromRegisters(calc);
  ASSERT_TRUE(m.valid);
  EXPECT_EQ(describeDiagram(m),
            "Receive 200,000.00 now; pay 1,264.14 at the end of each of 360 periods at 0.54 % "
            "per period; 0.00 at the end");
  EXPECT_EQ(m.elidedCount, 354);
  EXPECT_EQ(times(m, DiagramArrow::Kind::Payment), (std::vector<double>{1, 2, 3, 358, 359, 360}));
  // The loan dwarfs each payment: it is drawn broken, the payments in scale.
  EXPECT_TRUE(m.arrows.front().broken);
  EXPECT_FALSE(m.arrows[1].broken);
  EXPECT_DOUBLE_EQ(m.arrows[1].length, 1.0 / 1.5);
}

TEST_F(DiagramTest, BeginModeMovesPaymentsToPeriodStarts) {
  press("bf");
  set(5, 1, -10000, 2000, 500);
  const DiagramModel m = diagramFromRegisters(calc);
  EXPECT_EQ(times(m, DiagramArrow::Kind::Payment), (std::vector<double>{0, 1, 2, 3, 4}));
  EXPECT_EQ(m.elidedCount, 0);
  EXPECT_EQ(times(m, DiagramArrow::Kind::FutureValue), std::vector<double>{5});
  EXPECT_EQ(describeDiagram(m),
            "Pay 10,000.00 now; receive 2,000.00 at the beginning of each of 5 periods at 1.00 % "
            "per period; receive 500.00 at the end");
}

TEST_F(DiagramTest, OnePeriodAndDirections) {
  set(1, 10, 100, 0, -110);
  const DiagramModel m = diagramFromRegisters(calc);
  ASSERT_EQ(m.arrows.size(), 2u);
  EXPECT_GT(m.arrows[0].amount, 0);
  EXPECT_LT(m.arrows[1].amount, 0);
  EXPECT_DOUBLE_EQ(m.arrows[1].length, 1.0);
  EXPECT_NEAR(m.arrows[0].length, 100.0 / 110, 1e-12);
  EXPECT_FALSE(m.arrows[0].broken);
}

TEST_F(DiagramTest, NoCashFlowUntilNIsAWholeNumber) {
  for (double n : {0.0, -3.0, 2.5}) {
    set(n, 1, 100, 10, 0);
    const DiagramModel m = diagramFromRegisters(calc);
    EXPECT_FALSE(m.valid) << n;
    EXPECT_EQ(describeDiagram(m), "No cash flow yet: n is not a positive whole number of periods.");
  }
}

// Signs each arrow gets: PV, the first payment, FV (0 where none is drawn).
struct ReadingCase {
  const char* name;
  double pv, pmt, fv;
  DiagramReading reading;  // the automatic one
  int pvSign, pmtSign, fvSign;
};

void PrintTo(const ReadingCase& c, std::ostream* os) {
  *os << c.name << ": PV " << shown(c.pv) << ", PMT " << shown(c.pmt) << ", FV " << shown(c.fv)
      << " drawn with signs " << c.pvSign << ", " << c.pmtSign << ", " << c.fvSign;
}

class DiagramReadings : public DiagramTest, public ::testing::WithParamInterface<ReadingCase> {
 protected:
  static int signOf(const DiagramModel& m, DiagramArrow::Kind kind) {
    for (const auto& a : m.arrows)
      if (a.kind == kind) return a.amount > 0 ? 1 : -1;
    return 0;
  }
};

TEST_P(DiagramReadings, NeverShowsALoansPaymentsAsReceived) {
  const ReadingCase& c = GetParam();
  set(360, 0.5, c.pv, c.pmt, c.fv);
  const DiagramModel m = diagramFromRegisters(calc);
  EXPECT_EQ(m.reading, c.reading);
  EXPECT_FALSE(m.readingChosen);
  EXPECT_EQ(signOf(m, DiagramArrow::Kind::PresentValue), c.pvSign);
  EXPECT_EQ(signOf(m, DiagramArrow::Kind::Payment), c.pmtSign);
  EXPECT_EQ(signOf(m, DiagramArrow::Kind::FutureValue), c.fvSign);
}

INSTANTIATE_TEST_SUITE_P(
    Registers, DiagramReadings,
    ::testing::Values(
        // What the solves leave: every amount positive.
        ReadingCase{"SolvedLoan", 200000, 1264.14, 0, DiagramReading::Loan, 1, -1, 0},
        ReadingCase{"LoanWithBalloon", 200000, 1000, 50000, DiagramReading::Loan, 1, -1, -1},
        ReadingCase{"AllNegativeLoan", -200000, -1264.14, 0, DiagramReading::Loan, 1, -1, 0},
        ReadingCase{"Savings", 0, 100, 16470, DiagramReading::Savings, 0, -1, 1},
        ReadingCase{"LumpSumGrowing", 1000, 0, 1610.51, DiagramReading::Loan, 1, 0, -1},
        // Signs that differ were typed on purpose.
        ReadingCase{"TypedLoan", 200000, -1264.14, 0, DiagramReading::AsTyped, 1, -1, 0},
        ReadingCase{"TypedInvestment", -10000, 2000, 500, DiagramReading::AsTyped, -1, 1, 1}),
    ByRowName());

TEST_F(DiagramTest, TheUsersReadingWins) {
  set(360, 0.5, 200000, 1264.14, 0);
  const DiagramModel m = diagramFromRegisters(calc, DiagramReading::Savings);
  EXPECT_TRUE(m.readingChosen);
  EXPECT_EQ(m.reading, DiagramReading::Savings);
  EXPECT_LT(m.arrows.front().amount, 0) << "PV paid in the savings reading";
  EXPECT_EQ(describeReading(DiagramReading::Loan), "as a loan: PV received, payments and FV paid");
}

}  // namespace
}  // namespace zelk::test
