// SPDX-License-Identifier: MIT
// Every refusal of the financial keys: the error number, and nothing else
// changed (stack, LAST X, all registers, tape).
#include "support/calc_fixture.h"
#include "support/row_names.h"

namespace zelk::test {
namespace {

// A table row gives the keys that prepare the calculator, the key to be refused and the error
// number expected. The shared test presses the setup, takes a snapshot, presses the key and takes
// a second snapshot, which must equal the first. One table covers solving for the five money
// values, the other the keys reached through the t prefix. Since both go through the same test
// body, a new refusal needs just a new row.
struct ErrorCase {
  const char* name;
  // A number comes before the key that stores it, and h after it makes it negative. In "10i 1000v
  // 50p 0f" the interest of 100 a period is more than the payment of 50, so the debt grows and no
  // number of payments clears it. A payment of 100 just covers the interest and is refused as
  // well.
  const char* setup;  // stores and the year or count in X
  // The prefix t selects a key's other function, so with a number just typed "n" would store it
  // while "tn" uses it as a count of payments.
  const char* key;    // the refused key
  // The number depends on the key as well as the cause: a zero rate is error 1 when solving with
  // "v" but 5 with "p". One key can also give both: with "tv", year 6 of a 5-year life is error 1,
  // while year 0 is error 5.
  int error;
};

// gtest finds this function through its parameter type and prints the keys and the expected error
// when a row fails, instead of the raw bytes of the struct.
void PrintTo(const ErrorCase& c, std::ostream* os) {
  *os << c.name << ": " << shown(c.key) << " after " << shown(c.setup) << " is error " << c.error;
}

// Both tables instantiate this one fixture, and gtest builds a new object for each row, so stored
// values do not carry over from one refusal to the next.
class FinanceError : public CalcTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(FinanceError, RefusesAndChangesNothing) {
  press(GetParam().setup);
  // The test stops here if the setup itself is refused, since the checks below could otherwise
  // take that error for the one the key should raise.
  ASSERT_FALSE(errorShown()) << calc.display.lastErrorReason;
  // Taken after the setup, so the stores and the typed number belong to the state that has to
  // survive. Taking it earlier would make the setup's own changes look like damage done by the
  // refused key.
  const Snapshot before(calc, fe);
  press(GetParam().key);
  EXPECT_TRUE(errorShown());
  EXPECT_EQ(errorNumber(), GetParam().error);
  // Compares the characters, not the pointers. Any non-empty reason passes, so its wording can
  // change without touching the tables.
  EXPECT_STRNE(calc.display.lastErrorReason, "");
  // A failure here reports that the snapshots differ but not where, so look at the row's key
  // first.
  EXPECT_TRUE(Snapshot(calc, fe) == before);
}

// The TVM setups end with a store, so the key pressed next solves.
INSTANTIATE_TEST_SUITE_P(
    Tvm, FinanceError,
    ::testing::Values(ErrorCase{"NWithoutRate", "0i 100v 10p 200f", "n", 1},
                      ErrorCase{"NWithPVOnly", "10i 100v 0p 0f", "n", 1},
                      ErrorCase{"NWithoutPVAndFV", "10i 0v 10p 0f", "n", 1},
                      ErrorCase{"NWithoutPVAndPMT", "10i 0v 0p 200f", "n", 1},
                      ErrorCase{"NPaymentBelowInterest", "10i 1000v 50p 0f", "n", 1},
                      ErrorCase{"NPaymentJustInterest", "10i 1000v 100p 0f", "n", 1},
                      ErrorCase{"NBegPaymentBelowInterest", "bf 10i 1000v 90p 0f", "n", 1},
                      ErrorCase{"NFVOppositeToPV", "10i 100v 0p 200hf", "n", 1},
                      ErrorCase{"NFVAgainstPayments", "10i 0v 100p 2000hf", "n", 1},
                      ErrorCase{"NRateBelowMinus100", "200hi 100v 0p 200f", "n", 1},
                      ErrorCase{"NRateLostBesideOne", "1x20hi 100v 0p 200f", "n", 1},
                      ErrorCase{"NCountPastAMillion", "1x9hi 1v 1p 1001000f", "n", 1},
                      ErrorCase{"NCountNeverEnds", "50hi 1v 1p 100f", "n", 1},
                      ErrorCase{"INotWhole", "10.5n 1000v 100p 0f", "i", 5},
                      ErrorCase{"IAllZero", "12n 0v 0p 0f", "i", 5},
                      ErrorCase{"IPaymentsOnly", "12n 0v 100p 0f", "i", 5},
                      ErrorCase{"IPaymentsBelowLoan", "12n 1000v 50hp 0f", "i", 5},
                      ErrorCase{"IPaymentsBelowLoanBeg", "bf 12n 1000v 50hp 0f", "i", 5},
                      ErrorCase{"IRateAbove200Percent", "12n 1000v 2100hp 0f", "i", 5},
                      ErrorCase{"IGrowthAbove200Percent", "2n 100v 0p 1000f", "i", 5},
                      ErrorCase{"IFVBelowPVWithoutPayments", "2n 100v 0p 90f", "i", 5},
                      ErrorCase{"PVWithoutPeriods", "0n 10i 100p 0f", "v", 1},
                      ErrorCase{"PVWithoutRate", "12n 0i 100p 0f", "v", 1},
                      ErrorCase{"PVWithoutPMTAndFV", "12n 10i 0p 0f", "v", 1},
                      ErrorCase{"PMTNotWhole", "10.5n 10i 100v 0f", "p", 5},
                      ErrorCase{"PMTWithoutPeriods", "0n 10i 100v 0f", "p", 5},
                      ErrorCase{"PMTWithoutRate", "12n 0i 100v 0f", "p", 5},
                      ErrorCase{"PMTWithoutPVAndFV", "12n 10i 0v 0f", "p", 5},
                      ErrorCase{"FVWithoutPeriods", "0n 10i 100v 0p", "f", 1},
                      ErrorCase{"FVWithoutRate", "12n 0i 100v 0p", "f", 1},
                      ErrorCase{"FVWithoutPVAndPMT", "12n 10i 0v 0p", "f", 1}),
    ByRowName());

// AMORT is TOP n, INT TOP i, SL TOP FV, SOYD TOP PMT, DB TOP PV.
INSTANTIATE_TEST_SUITE_P(
    Others, FinanceError,
    ::testing::Values(ErrorCase{"AmortZeroPayments", "10i 100v 110p 0", "tn", 5},
                      ErrorCase{"AmortNegativePayments", "10i 100v 110p 2h", "tn", 5},
                      ErrorCase{"AmortPartPayment", "10i 100v 110p 2.5", "tn", 5},
                      ErrorCase{"AmortNoBalance", "10i 0v 110p 1", "tn", 5},
                      ErrorCase{"AmortNegativeBalance", "10i 100hv 110p 1", "tn", 5},
                      ErrorCase{"AmortNoPayment", "10i 100v 0p 1", "tn", 5},
                      ErrorCase{"AmortPastAMillion", "10i 100v 110p 1000001", "tn", 5},
                      ErrorCase{"IntDaysNotWhole", "60.5n 7i 450v 7", "ti", 1},
                      ErrorCase{"IntNoPrincipal", "60n 7i 0v 7", "ti", 1},
                      ErrorCase{"IntNoRate", "60n 0i 450v 7", "ti", 1},
                      ErrorCase{"IntNegativeRate", "60n 7hi 450v 7", "ti", 1},
                      ErrorCase{"IntNoDays", "0n 7i 450v 7", "ti", 1},
                      ErrorCase{"SlNoLife", "0n 10000v 1000f 3", "tf", 5},
                      ErrorCase{"SlSalvageAboveCost", "5n 10000v 12000f 3", "tf", 5},
                      ErrorCase{"SlNoCost", "5n 0v 0f 3", "tf", 5},
                      ErrorCase{"SlYearZero", "5n 10000v 1000f 0", "tf", 5},
                      ErrorCase{"SlPartYear", "5n 10000v 1000f 2.5", "tf", 5},
                      ErrorCase{"SlPartLife", "5.5n 10000v 1000f 3", "tf", 5},
                      ErrorCase{"SoydPartYear", "5n 10000v 1000f 2.5", "tp", 5},
                      ErrorCase{"SoydYearZero", "5n 10000v 1000f 0", "tp", 5},
                      ErrorCase{"SoydNoCost", "5n 0v 1000f 3", "tp", 5},
                      ErrorCase{"SoydNegativeSalvage", "5n 10000v 1hf 3", "tp", 5},
                      ErrorCase{"SoydNoLife", "0n 10000v 1000f 3", "tp", 5},
                      ErrorCase{"SoydYearPast32767", "5n 10000v 1000f 32768", "tp", 5},
                      ErrorCase{"DbPartFactor", "150.5i 5n 10000v 1000f 3", "tv", 5},
                      ErrorCase{"DbPartLife", "200i 5.5n 10000v 1000f 3", "tv", 5},
                      ErrorCase{"DbYearPastLife", "200i 5n 10000v 1000f 6", "tv", 1},
                      ErrorCase{"DbHugeYearPastLife", "200i 5n 10000v 1000f 40000", "tv", 1},
                      ErrorCase{"DbNoFactor", "0i 5n 10000v 1000f 3", "tv", 5},
                      ErrorCase{"DbSalvageAboveCost", "200i 5n 10000v 12000f 3", "tv", 5},
                      ErrorCase{"DbYearZero", "200i 5n 10000v 1000f 0", "tv", 5},
                      ErrorCase{"DbYearPast32767", "200i 40000n 10000v 1000f 32768", "tv", 5}),
    ByRowName());

}  // namespace
}  // namespace zelk::test
