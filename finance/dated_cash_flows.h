// SPDX-License-Identifier: MIT
// Cash flows on dates: the net present value on the first row's date, the
// internal rates of return a year and the discounted payback date, with
// days counted actual/365 as spreadsheets do for XNPV and XIRR.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "finance/cash_flows.h"
#include "finance/day_count.h"

namespace zelk {

// One amount on one day. Money received is positive, money paid negative.
struct DatedCashFlow {
  Date date;
  double amount;
};

// Why the rows cannot be used, or "" when they can: no rows, more than
// kMaxCashFlowRows, a date that is not a day of the calendar (kFirstDate to
// kLastDate), or an amount that is not finite. Rows are named from 1.
std::string datedCashFlowsProblem(const std::vector<DatedCashFlow>& rows);

// Every function below first checks its rows and its rate (percent a year,
// above -100) and answers with the problem when there is one. The first
// row's date is the reference; the others may come in any order, also
// before it. A result too large for a double is an error.

// NPV = sum of CF / (1 + r/100)^(d/365), d the days from the first row's
// date to the flow's: the value on the first row's date.
CashFlowValue datedNetPresentValue(const std::vector<DatedCashFlow>& rows, double ratePercent);

// The rates in percent a year, ascending, at which that NPV is 0, looked
// for in (-100, kHighestInternalRate] as for periodic rows; or why there
// are none ("all flows are zero", "all flows of one sign", "no root in the
// range", ...). Flows on the same date count as their sum.
InternalRates datedInternalRates(const std::vector<DatedCashFlow>& rows);

// The discounted payback: the first date on which the running sum of the
// discounted flows, in date order and a whole date at a time, is 0 or
// above while on the date before it was below 0. No date when it never
// turns so.
struct DatedPayback {
  std::optional<Date> date;
  std::string error;  // set when the rows or the rate cannot be used
};
DatedPayback datedDiscountedPayback(const std::vector<DatedCashFlow>& rows, double ratePercent);

// The modified internal rate counts whole periods between flows, which
// dates do not have: always no value, with this reason.
CashFlowValue datedModifiedInternalRate();

}  // namespace zelk
