// SPDX-License-Identifier: MIT
// Uneven cash flows: CF0 now, then rows of equal flows at the ends of
// consecutive periods. Net present and future value, the internal rates of
// return, the modified internal rate and the discounted payback period.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zelk {

// One amount repeated `count` times, at consecutive period ends. The first
// row is CF0 at time 0 and has a count of 1; the next row starts at period
// 1, and every row starts where the one before it ended. Money received is
// positive, money paid negative.
struct CashFlowRow {
  double amount;
  long count;
};

inline constexpr std::size_t kMaxCashFlowRows = 10000;
inline constexpr long kMaxCashFlowCount = 99999;

// The highest internal rate looked for, in percent per period.
inline constexpr double kHighestInternalRate = 10000;

// A number, or why there is none (`why` is empty when there is a value).
struct CashFlowValue {
  std::optional<double> value;
  std::string why;
};

// Why the rows cannot be used, or "" when they can: no rows, more than
// kMaxCashFlowRows, a count outside 1..kMaxCashFlowCount, CF0 with a count
// other than 1, or an amount that is not finite.
std::string cashFlowRowsProblem(const std::vector<CashFlowRow>& rows);

// Why a rate in percent per period cannot be used ("" when it can): it
// must be a finite number above -100.
std::string cashFlowRateProblem(double ratePercent);

// N, the period of the last flow: the sum of the counts after CF0.
long lastCashFlowPeriod(const std::vector<CashFlowRow>& rows);

// Every function below first checks its rows and rates as above and
// answers with the problem when there is one. A result too large for a
// double is an error, never an infinity.

// NPV = sum of CFj / (1 + r/100)^j over all periods j.
CashFlowValue netPresentValue(const std::vector<CashFlowRow>& rows, double ratePercent);

// NFV = NPV * (1 + r/100)^N.
CashFlowValue netFutureValue(const std::vector<CashFlowRow>& rows, double ratePercent);

// MIRR in percent: the payments (negative flows) discounted to time 0 at
// the finance rate, the receipts (positive flows) compounded to period N at
// the reinvestment rate, and MIRR = (FVreceipts / -PVpayments)^(1/N) - 1.
// Undefined without a payment, without a receipt, or when N is 0.
CashFlowValue modifiedInternalRate(const std::vector<CashFlowRow>& rows, double financeRatePercent,
                                   double reinvestRatePercent);

// The internal rates of return in percent, ascending, or why there are none
// ("all flows are zero", "all flows of one sign", "no root in the range").
//
// Rates are looked for above -100 % (down to where a double in percent can
// still be told from -100, about -100 + 2e-14) and up to
// kHighestInternalRate. With one change of sign in the flows there is
// exactly one root, bracketed by halving a grid. Otherwise a grid over
// log(1 + r),
// geometric on both sides of 0 from 0.01/N, with 8 points a decade for
// 10,000 rows up to 64 for about a thousand rows or fewer, brackets every
// change of sign of the NPV. Each bracket is refined by Brent's method and
// the root polished in long double: a simple root comes out to a relative
// 1e-13 or better. Where |NPV|, relative to the sum of the magnitudes of
// its terms, has a local minimum on the grid, a golden-section search
// looks for a dip through 0 between the grid points (two roots, each then
// found as above) or a touch of it (a double root, reported where that
// relative |NPV| is below 1e-11, to about seven digits only).
// Two roots so close together that the NPV between them stays within the
// noise of the sums (for two roots alone, closer than about 1e-5 of 1 + r)
// come out as one touching root. Not found: a third root between two
// neighbouring grid points, and a touching root within a grid step of
// another root. The grid and the dip searches keep to a budget of about
// 4e6 rows summed, a few milliseconds; every bracket is refined whatever
// the budget.
struct InternalRates {
  std::vector<double> rates;
  std::string why;  // when `rates` is empty
};
InternalRates internalRates(const std::vector<CashFlowRow>& rows);

// The discounted payback period: the first period t >= 1 at which the
// running sum of the discounted flows CF0/(1+r)^0 + ... + CFt/(1+r)^t is
// 0 or above while at t - 1 it was below 0. No period when the sum never
// turns so (it starts at 0 or above and stays there, or never climbs back).
struct CashFlowPayback {
  std::optional<long> period;
  std::string error;  // set when the rows or the rate cannot be used
};
CashFlowPayback discountedPayback(const std::vector<CashFlowRow>& rows, double ratePercent);

}  // namespace zelk
