// SPDX-License-Identifier: MIT
// The cash-flow worksheet's chart as numbers: one bar per period (CF0 to
// CFN), or per group of consecutive periods when there are more periods
// than bars fit, with the running discounted sum at each bar's end.
#pragma once

#include <cstdint>
#include <vector>

#include "finance/cash_flows.h"
#include "finance/dated_cash_flows.h"

namespace zelk {

struct CashFlowBars {
  // Periods each bar sums: 1, or more when the periods outnumber the bars
  // that fit. The last bar may hold fewer.
  long periodsPerBar = 1;
  // CF0 to CFN: each row counted as many times as its count.
  long periods = 0;
  // The sum of the flows of each bar's periods.
  std::vector<double> amounts;
  // The sum of all flows up to the end of each bar, each discounted to time
  // 0 at the rate; empty when the rate cannot be used.
  std::vector<double> sums;
};

// At most `maxBars` bars (at least one, at most 65,536) for `rows`, the first row CF0
// counted once. Walks the rows and the bars, never period by period, so
// 10,000 rows of 99,999 periods each take no longer than a few rows.
CashFlowBars cashFlowBars(const std::vector<CashFlowRow>& rows, double ratePercent, long maxBars);

// The dated worksheet's chart: a bar on each date that has flows, placed on
// a time axis in days from the first row's date (a row dated before it sits
// left of 0), with the running sum, in date order, of the flows discounted
// to the first row's date at the rate a year (actual/365, as XNPV).
struct DatedCashFlowBars {
  // The days from the first row's date to each bar's date, ascending.
  std::vector<int64_t> days;
  // The sum of the flows on each bar's date.
  std::vector<double> amounts;
  // The discounted running sum at each bar; empty when the rate cannot be used.
  std::vector<double> sums;
};

// Bars for `rows`, which datedCashFlowsProblem accepts; none otherwise.
DatedCashFlowBars datedCashFlowBars(const std::vector<DatedCashFlow>& rows, double ratePercent);

}  // namespace zelk
