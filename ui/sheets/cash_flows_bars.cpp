// SPDX-License-Identifier: MIT
// Grouping the worksheet's periods into bars, a row's run of equal flows
// split across the bars it overlaps.
#include "ui/sheets/cash_flows_bars.h"

#include <algorithm>
#include <cmath>

namespace zelk {

namespace {

// More bars than a screen has pixels show nothing more; the bound keeps
// the bars' memory small whatever the caller asks for.
constexpr long kMostBars = 1L << 16;

// The discount factors of periods first .. first + count - 1 summed, as a
// geometric series: a run may be tens of thousands of periods long.
double discountOfRun(double v, long first, long count) {
  const double start = std::pow(v, static_cast<double>(first));
  if (v == 1) return static_cast<double>(count);
  return start * (1 - std::pow(v, static_cast<double>(count))) / (1 - v);
}

}  // namespace

CashFlowBars cashFlowBars(const std::vector<CashFlowRow>& rows, double ratePercent, long maxBars) {
  CashFlowBars out;
  if (rows.empty()) return out;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    out.periods += k == 0 ? 1 : std::max(1L, rows[k].count);
  }
  maxBars = std::clamp(maxBars, 1L, kMostBars);
  out.periodsPerBar = (out.periods + maxBars - 1) / maxBars;
  const long perBar = out.periodsPerBar;
  const long bars = (out.periods + perBar - 1) / perBar;
  out.amounts.assign(static_cast<std::size_t>(bars), 0.0);
  const bool discounted = cashFlowRateProblem(ratePercent).empty();
  std::vector<double> present(discounted ? static_cast<std::size_t>(bars) : 0, 0.0);
  const double v = discounted ? 1 / (1 + ratePercent / 100) : 1;

  long period = 0;  // the first period of the row
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const long count = k == 0 ? 1 : std::max(1L, rows[k].count);
    const long end = period + count;
    // Each bar the row overlaps takes the row's periods inside it.
    for (long at = period; at < end;) {
      const long bar = at / perBar;
      const long upTo = std::min(end, (bar + 1) * perBar);
      const long inBar = upTo - at;
      out.amounts[static_cast<std::size_t>(bar)] += rows[k].amount * static_cast<double>(inBar);
      if (discounted) {
        present[static_cast<std::size_t>(bar)] += rows[k].amount * discountOfRun(v, at, inBar);
      }
      at = upTo;
    }
    period = end;
  }
  double sum = 0;
  for (double p : present) out.sums.push_back(sum += p);
  return out;
}

DatedCashFlowBars datedCashFlowBars(const std::vector<DatedCashFlow>& rows, double ratePercent) {
  DatedCashFlowBars out;
  if (!datedCashFlowsProblem(rows).empty()) return out;
  struct Flow {
    int64_t day;
    double amount;
  };
  std::vector<Flow> flows;
  flows.reserve(rows.size());
  for (const DatedCashFlow& r : rows)
    flows.push_back({daysBetween(rows[0].date, r.date), r.amount});
  std::stable_sort(flows.begin(), flows.end(),
                   [](const Flow& a, const Flow& b) { return a.day < b.day; });
  const bool discounted = cashFlowRateProblem(ratePercent).empty();
  const double growth = 1 + ratePercent / 100;
  double sum = 0;
  for (const Flow& f : flows) {
    if (out.days.empty() || out.days.back() != f.day) {
      out.days.push_back(f.day);
      out.amounts.push_back(0);
      if (discounted) out.sums.push_back(sum);
    }
    out.amounts.back() += f.amount;
    if (discounted) {
      sum += f.amount / std::pow(growth, static_cast<double>(f.day) / 365);
      out.sums.back() = sum;
    }
  }
  return out;
}

}  // namespace zelk
