// SPDX-License-Identifier: MIT
// The cash-flow model: arrows, directions, timing, elision, scaling and
// the sentence for screen readers.
#include "ui/money/diagram.h"

#include <algorithm>
#include <cmath>

#include "support/calc_fixture.h"
#include "support/row_names.h"

namespace zelk::test {
namespace {

// Fills the calculator's money registers, builds a diagram model from them with
// diagramFromRegisters, and checks the arrows and the sentence describeDiagram makes of them.
// Registers and payment mode have to be in place before the model is built, since that call is
// where the model gets them. The fixed cases write the registers directly and compare times,
// signs, lengths and notes with expected values. The solve cases press keys instead, then discount
// the flows the arrows stand for and require that they cancel, so a wrongly turned arrow shows up
// as a sum far from zero.
class DiagramTest : public CalcTest {
 protected:
  // Writes the registers without pressing a key, so nothing is solved and the payment mode stays
  // as it was; a test that wants begin mode presses its keys separately.
  void set(double n, double i, double pv, double pmt, double fv) {
    FIN(calc, Reg_N) = n;
    FIN(calc, Reg_I) = i;
    FIN(calc, Reg_PV) = pv;
    FIN(calc, Reg_PMT) = pmt;
    FIN(calc, Reg_FV) = fv;
  }
  // Keeps the order of m.arrows, so comparing the result with a list also checks that arrows of
  // one kind stand in time order.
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
  // Six of the 360 payments are drawn, three at each end, which leaves 360 - 6 = 354.
  EXPECT_EQ(m.elidedCount, 354);
  EXPECT_EQ(times(m, DiagramArrow::Kind::Payment), (std::vector<double>{1, 2, 3, 358, 359, 360}));
  // The loan dwarfs each payment: it is drawn broken, the payments in scale.
  EXPECT_TRUE(m.arrows.front().broken);
  EXPECT_FALSE(m.arrows[1].broken);
  // In true proportion to the loan the payment would be 1264.14 / 200000, about 0.006 of the
  // height, too short to see. With the loan broken, the payment gets two thirds instead.
  EXPECT_DOUBLE_EQ(m.arrows[1].length, 1.0 / 1.5);
}

TEST_F(DiagramTest, BeginModeMovesPaymentsToPeriodStarts) {
  press("bf");
  set(5, 1, -10000, 2000, 500);
  const DiagramModel m = diagramFromRegisters(calc);
  // Five payments at period starts fall on 0 to 4, while FV stays at the end of the last period,
  // 5. That is few enough to draw them all, hence no elision.
  EXPECT_EQ(times(m, DiagramArrow::Kind::Payment), (std::vector<double>{0, 1, 2, 3, 4}));
  EXPECT_EQ(m.elidedCount, 0);
  EXPECT_EQ(times(m, DiagramArrow::Kind::FutureValue), std::vector<double>{5});
  // The keys read PV and PMT by their amounts, a positive FV as paid: every
  // sign typed is turned, and the sentence says why.
  EXPECT_EQ(describeDiagram(m),
            "Receive 10,000.00 now; pay 2,000.00 at the beginning of each of 5 periods at 1.00 % "
            "per period; pay 500.00 at the end. PV is read as received and PMT as paid because "
            "the keys take their amounts only; FV is read as paid because a positive FV goes "
            "with the payments.");
  // The same registers with the signs taken literally: -10000 is paid, 2000 and 500 are received.
  // No sign is turned, so the sentence ends without a reason.
  EXPECT_EQ(describeDiagram(diagramFromRegisters(calc, DiagramReading::AsTyped)),
            "Pay 10,000.00 now; receive 2,000.00 at the beginning of each of 5 periods at 1.00 % "
            "per period; receive 500.00 at the end");
}

TEST_F(DiagramTest, OnePeriodAndDirections) {
  // FV typed as -110 goes the way PV goes: both are received.
  set(1, 10, 100, 0, -110);
  const DiagramModel m = diagramFromRegisters(calc);
  // A PMT of 0 gets no arrow, which leaves PV at index 0 and FV at index 1.
  ASSERT_EQ(m.arrows.size(), 2u);
  EXPECT_GT(m.arrows[0].amount, 0);
  EXPECT_GT(m.arrows[1].amount, 0);
  EXPECT_EQ(m.signNote, "FV is read as received because a negative FV goes the way PV goes.");
  // The larger amount, 110, sets the scale and gets length 1; PV gets 100 / 110, about 0.91.
  // Amounts this close need no broken shaft.
  EXPECT_DOUBLE_EQ(m.arrows[1].length, 1.0);
  EXPECT_NEAR(m.arrows[0].length, 100.0 / 110, 1e-12);
  EXPECT_FALSE(m.arrows[0].broken);
}

TEST_F(DiagramTest, NoCashFlowUntilNIsAWholeNumber) {
  // Zero, a negative and a fraction each fail in their own way: 2.5 is positive but not whole, -3
  // whole but not positive.
  for (double n : {0.0, -3.0, 2.5}) {
    set(n, 1, 100, 10, 0);
    const DiagramModel m = diagramFromRegisters(calc);
    EXPECT_FALSE(m.valid) << n;
    // An invalid model may still be described; it yields this sentence instead of amounts.
    EXPECT_EQ(describeDiagram(m), "No cash flow yet: n is not a positive whole number of periods.");
  }
}

// Signs each arrow gets: PV, the first payment, FV (0 where none is drawn).
struct ReadingCase {
  const char* name;
  double pv, pmt, fv;
  int pvSign, pmtSign, fvSign;
  const char* note;  // what the caption says of the signs typed
};

// GoogleTest finds this overload through the argument's namespace and uses it to show the
// parameter when a case fails; otherwise it would fall back to printing the struct's raw bytes.
void PrintTo(const ReadingCase& c, std::ostream* os) {
  *os << c.name << ": PV " << shown(c.pv) << ", PMT " << shown(c.pmt) << ", FV " << shown(c.fv)
      << " drawn with signs " << c.pvSign << ", " << c.pmtSign << ", " << c.fvSign;
}

class DiagramReadings : public DiagramTest, public ::testing::WithParamInterface<ReadingCase> {
 protected:
  // Takes the first arrow of the kind as speaking for the rest. An arrow with amount 0 would count
  // as -1, so an expected 0 holds only if the model adds no arrow at all for an empty register.
  static int signOf(const DiagramModel& m, DiagramArrow::Kind kind) {
    for (const auto& a : m.arrows)
      if (a.kind == kind) return a.amount > 0 ? 1 : -1;
    return 0;
  }
};

TEST_P(DiagramReadings, AsTheKeysCompute) {
  const ReadingCase& c = GetParam();
  set(360, 0.5, c.pv, c.pmt, c.fv);
  const DiagramModel m = diagramFromRegisters(calc);
  EXPECT_EQ(m.reading, DiagramReading::Keys);
  // No reading is passed in, so the model has to arrive at Keys by itself and say that nobody
  // chose it.
  EXPECT_FALSE(m.readingChosen);
  EXPECT_EQ(signOf(m, DiagramArrow::Kind::PresentValue), c.pvSign);
  EXPECT_EQ(signOf(m, DiagramArrow::Kind::Payment), c.pmtSign);
  EXPECT_EQ(signOf(m, DiagramArrow::Kind::FutureValue), c.fvSign);
  EXPECT_EQ(m.signNote, c.note);
}

INSTANTIATE_TEST_SUITE_P(
    Registers, DiagramReadings,
    ::testing::Values(
        // What the solves leave: every amount positive, the signs say nothing.
        ReadingCase{"SolvedLoan", 200000, 1264.14, 0, 1, -1, 0, ""},
        ReadingCase{"LoanWithBalloon", 200000, 1000, 50000, 1, -1, -1, ""},
        ReadingCase{"AllNegativeLoan", -200000, -1264.14, 0, 1, -1, 0, ""},
        ReadingCase{"Savings", 0, 100, 16470, 0, -1, 1, ""},
        ReadingCase{"LumpSumGrowing", 1000, 0, 1610.51, 1, 0, -1, ""},
        // Signs that differ were typed on purpose: the caption names those
        // the keys read the other way.
        ReadingCase{"TypedLoan", 200000, -1264.14, 0, 1, -1, 0, ""},
        ReadingCase{"TypedSavings", 0, -100, 16470, 0, -1, 1, ""},
        ReadingCase{"BalloonLoan", 200000, -2433.28, 100000, 1, -1, -1,
                    "FV is read as paid because a positive FV goes with the payments."},
        ReadingCase{"BalloonTypedAsInSpreadsheets", 200000, -5299.84, -100000, 1, -1, 1,
                    "FV is read as received because a negative FV goes against the payments."},
        ReadingCase{"TypedInvestment", -10000, 2000, 500, 1, -1, -1,
                    "PV is read as received and PMT as paid because the keys take their amounts "
                    "only; FV is read as paid because a positive FV goes with the payments."},
        ReadingCase{"TypedLoanPaidOut", -200000, 1264.14, 0, 1, -1, 0,
                    "PV is read as received and PMT as paid because the keys take their amounts "
                    "only."},
        ReadingCase{"TypedWithBothPaidOut", -10000, -2000, 500, 1, -1, -1,
                    "PV is read as received because the keys take its amount only; FV is read as "
                    "paid because a positive FV goes with the payments."},
        ReadingCase{"SavingsTypedTheOtherWay", 0, 100, -16470, 0, -1, 1,
                    "PMT is read as paid because the keys take its amount only; FV is read as "
                    "received because without PV it goes against the payments."}),
    ByRowName());

// Each flow the diagram draws, discounted to now at the rate in i: what
// the solves balance sums to 0.
double presentValueOfArrows(const DiagramModel& m, double n, double i, double pmt) {
  // The register holds a percentage per period: 0.5 becomes 0.005.
  const double r = i / 100;
  double sum = 0;
  for (const DiagramArrow& a : m.arrows) {
    // PV stands at time 0 and is divided by 1; FV at time 360 is divided by (1 + r) to the power
    // 360.
    if (a.kind != DiagramArrow::Kind::Payment) sum += a.amount / std::pow(1 + r, a.time);
  }
  // Payment arrows can't simply be summed, because elision leaves most of a long loan's out. One
  // arrow supplies the direction, and the loop below supplies all n payments.
  const auto first = std::find_if(m.arrows.begin(), m.arrows.end(), [](const DiagramArrow& a) {
    return a.kind == DiagramArrow::Kind::Payment;
  });
  if (first == m.arrows.end()) return sum;
  // The direction comes from the drawing and only the size from the register, whose sign may be
  // the opposite one. This is what makes the sum test the drawn signs.
  const double sign = first->amount > 0 ? 1 : -1;
  // In begin mode payment k falls at k - 1, so the first one is not discounted.
  const double shift = m.begin ? 1 : 0;  // the elided payments are drawn as one mark
  for (long k = 1; k <= static_cast<long>(n); ++k) {
    sum += sign * std::fabs(pmt) / std::pow(1 + r, static_cast<double>(k) - shift);
  }
  return sum;
}

struct SolveCase {
  const char* name;
  // A number followed by a register's letter stores it, and a letter with no number before it
  // solves. "60n.5i200000v100000fp" stores n, i, PV and FV, then solves PMT; h turns the sign of
  // the number just typed, and a leading "bf" sets begin mode.
  const char* keys;  // the last key solves
};

void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.name << ": " << shown(c.keys); }

class DiagramOfASolve : public DiagramTest, public ::testing::WithParamInterface<SolveCase> {};

TEST_P(DiagramOfASolve, DrawsTheFlowsTheSolveBalanced) {
  press(GetParam().keys);
  ASSERT_FALSE(errorShown());
  // The n solve leaves its count in X alone.
  if (std::string(GetParam().keys).back() == 'n') FIN(calc, Reg_N) = X(calc);
  // Read after the solve and the copy from X, so the check uses the solved count and not the one
  // typed.
  const double n = fin(Reg_N);
  const DiagramModel m = diagramFromRegisters(calc);
  ASSERT_TRUE(m.valid);
  double largest = 0;
  for (const DiagramArrow& a : m.arrows) largest = std::max(largest, std::fabs(a.amount));
  // The tolerance grows with the amounts, as rounding errors do: for a loan of 200,000 it is
  // 0.0002.
  EXPECT_NEAR(presentValueOfArrows(m, n, fin(Reg_I), fin(Reg_PMT)), 0, largest * 1e-9)
      << describeDiagram(m);
}

INSTANTIATE_TEST_SUITE_P(Solves, DiagramOfASolve,
                         ::testing::Values(
                             // 200,000 received now and 100,000 received at the end.
                             SolveCase{"PaymentWithFVReceived", "60n.5i200000v100000hfp"},
                             // A balloon of 100,000 paid with the last payment.
                             SolveCase{"PaymentWithBalloon", "60n.5i200000v100000fp"},
                             SolveCase{"PaymentOfALoan", "360n.5i200000vp"},
                             SolveCase{"PaymentOfSavings", "120n.5i16387.93fp"},
                             SolveCase{"PaymentWithBalloonBeg", "bf60n.5i200000v100000fp"},
                             SolveCase{"PaymentWithFVReceivedBeg", "bf60n.5i200000v100000hfp"},
                             SolveCase{"PresentValueWithBalloon", "60n.5i2433.28p100000fv"},
                             SolveCase{"PresentValueWithFVReceived", "60n.5i5299.84p100000hfv"},
                             SolveCase{"PresentValueBeg", "bf60n.5i2433.28p100000fv"},
                             SolveCase{"FutureValueOfALoanPaidDown", "60n.5i200000v2433.28hpf"},
                             SolveCase{"FutureValueOfSavings", "120n.5i100hpf"},
                             SolveCase{"FutureValueBeg", "bf60n.5i200000v2433.28hpf"},
                             SolveCase{"RateWithBalloon", "60n200000v2433.28p100000fi"},
                             SolveCase{"RateOfALoan", "360n200000v1199.1pi"},
                             SolveCase{"RateOfSavings", "120n100p16387.93fi"},
                             SolveCase{"PeriodsOfALoan", "360n.5i200000vpn"},
                             SolveCase{"PeriodsOfALumpSum", "10n1i1000vfn"}),
                         ByRowName());

// With these same amounts the keys' reading has PV received, so a paid PV can only come from the
// reading passed in.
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
