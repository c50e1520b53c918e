// SPDX-License-Identifier: MIT
// The NPV and discounted payback of dated cash flows, each flow discounted
// on its own by its days after the first row's date.
#include "finance/dated_cash_flows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

namespace zelk {

namespace {

constexpr char kTooLarge[] = "the result is too large for a double";
constexpr long double kDaysPerYear = 365;
// Beyond this exponent e^x leaves long double, so the term leaves double.
constexpr long double kLargestExponent = 11000;

std::string inputProblem(const std::vector<DatedCashFlow>& rows, double ratePercent) {
  std::string why = datedCashFlowsProblem(rows);
  return why.empty() ? cashFlowRateProblem(ratePercent) : why;
}

// The discount factor e^(-growth d/365) of a flow d days after the
// reference, or nothing when it lies outside long double.
std::optional<long double> discount(long double growth, int64_t days) {
  const long double exponent = -growth * static_cast<long double>(days) / kDaysPerYear;
  if (exponent > kLargestExponent) return std::nullopt;
  if (exponent < -kLargestExponent) return 0.0L;
  return std::exp(exponent);
}

}  // namespace

std::string datedCashFlowsProblem(const std::vector<DatedCashFlow>& rows) {
  if (rows.empty()) return "there are no cash flows";
  if (rows.size() > kMaxCashFlowRows) {
    return "more than " + std::to_string(kMaxCashFlowRows) + " rows of cash flows";
  }
  for (std::size_t j = 0; j < rows.size(); ++j) {
    const std::string name = "row " + std::to_string(j + 1);
    std::string why;
    if (!checkDate(rows[j].date, why)) return name + ": " + why;
    if (!std::isfinite(rows[j].amount)) return name + ": the amount is not a finite number";
  }
  return "";
}

CashFlowValue datedNetPresentValue(const std::vector<DatedCashFlow>& rows, double ratePercent) {
  const std::string why = inputProblem(rows, ratePercent);
  if (!why.empty()) return {std::nullopt, why};
  const long double growth = std::log1p(static_cast<long double>(ratePercent) / 100);
  long double sum = 0;
  for (const DatedCashFlow& row : rows) {
    if (row.amount == 0) continue;
    const auto factor = discount(growth, daysBetween(rows[0].date, row.date));
    if (!factor) return {std::nullopt, kTooLarge};
    sum += row.amount * *factor;
  }
  if (!std::isfinite(sum) || std::fabs(sum) > std::numeric_limits<double>::max()) {
    return {std::nullopt, kTooLarge};
  }
  return {static_cast<double>(sum), ""};
}

DatedPayback datedDiscountedPayback(const std::vector<DatedCashFlow>& rows, double ratePercent) {
  const std::string why = inputProblem(rows, ratePercent);
  if (!why.empty()) return {std::nullopt, why};
  const long double growth = std::log1p(static_cast<long double>(ratePercent) / 100);
  std::vector<int64_t> days(rows.size());
  for (std::size_t j = 0; j < rows.size(); ++j) days[j] = daysBetween(rows[0].date, rows[j].date);
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return days[a] < days[b]; });
  long double running = 0;
  bool below = false;  // the sum after the date before
  for (std::size_t k = 0; k < order.size();) {
    const int64_t day = days[order[k]];
    const std::size_t dateRow = order[k];
    for (; k < order.size() && days[order[k]] == day; ++k) {
      const double amount = rows[order[k]].amount;
      if (amount == 0) continue;
      const auto factor = discount(growth, day);
      if (!factor) return {std::nullopt, kTooLarge};
      running += amount * *factor;
    }
    if (below && running >= 0) return {rows[dateRow].date, ""};
    below = running < 0;
  }
  return {std::nullopt, ""};
}

CashFlowValue datedModifiedInternalRate() {
  return {std::nullopt, "not defined for dated flows, which have no periods"};
}

}  // namespace zelk
