// SPDX-License-Identifier: MIT
// The NPV and discounted payback of dated cash flows, each flow discounted
// on its own by its days after the first row's date.
#include "finance/dated_cash_flows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

#include "finance/day_powers.h"

namespace zelk {

namespace {

constexpr char kTooLarge[] = "the result is too large for a double";
constexpr long double kDaysPerYear = 365;

std::string inputProblem(const std::vector<DatedCashFlow>& rows, double ratePercent) {
  std::string why = datedCashFlowsProblem(rows);
  return why.empty() ? cashFlowRateProblem(ratePercent) : why;
}

// The flows' discount factors e^(-growth d/365), d the days after the
// first row's date, as e^shift times a weight of at most 1: the weights
// are taken from the earliest date for a positive growth and from the
// latest for a negative one, and the shift carries the rest, so that
// nothing overflows on its way to a result that fits.
class DatedDiscount {
 public:
  DatedDiscount(const std::vector<DatedCashFlow>& rows, long double growth)
      : powers_(std::fabs(growth) / kDaysPerYear) {
    days_.reserve(rows.size());
    for (const DatedCashFlow& row : rows) days_.push_back(daysBetween(rows[0].date, row.date));
    const auto [lo, hi] = std::minmax_element(days_.begin(), days_.end());
    from_ = growth >= 0 ? *lo : *hi;
    shift_ = -growth * static_cast<long double>(from_) / kDaysPerYear;
  }

  // Row j's weight: its factor divided by e^shift.
  long double weight(std::size_t j) const {
    const int64_t k = days_[j] - from_;
    return powers_.at(k < 0 ? -k : k);
  }
  int64_t days(std::size_t j) const { return days_[j]; }
  long double shift() const { return shift_; }

 private:
  cashflow::DayPowers<long double> powers_;
  std::vector<int64_t> days_;
  int64_t from_ = 0;
  long double shift_ = 0;
};

}  // namespace

std::string datedCashFlowsProblem(const std::vector<DatedCashFlow>& rows) {
  if (rows.empty()) return "there are no cash flows";
  if (rows.size() > kMaxCashFlowRows) {
    return "more than " + std::to_string(kMaxCashFlowRows) + " rows of cash flows";
  }
  for (std::size_t j = 0; j < rows.size(); ++j) {
    const std::string name = "row " + std::to_string(j + 1);
    std::string why;
    if (!checkDate(rows[j].date, why)) return why.insert(0, name + ": ");
    if (!std::isfinite(rows[j].amount)) return name + ": the amount is not a finite number";
  }
  return "";
}

CashFlowValue datedNetPresentValue(const std::vector<DatedCashFlow>& rows, double ratePercent) {
  const std::string why = inputProblem(rows, ratePercent);
  if (!why.empty()) return {std::nullopt, why};
  const DatedDiscount discount(rows, std::log1p(static_cast<long double>(ratePercent) / 100));
  long double sum = 0;
  for (std::size_t j = 0; j < rows.size(); ++j) sum += rows[j].amount * discount.weight(j);
  // sum * e^shift, by its logarithm where e^shift alone would overflow.
  if (sum != 0 && discount.shift() != 0) {
    const long double logMagnitude = std::log(std::fabs(sum)) + discount.shift();
    if (logMagnitude > std::log(static_cast<long double>(std::numeric_limits<double>::max()))) {
      return {std::nullopt, kTooLarge};
    }
    sum = logMagnitude < -11000 ? 0 : std::copysign(std::exp(logMagnitude), sum);
  }
  if (!std::isfinite(sum) || std::fabs(sum) > std::numeric_limits<double>::max()) {
    return {std::nullopt, kTooLarge};
  }
  return {static_cast<double>(sum), ""};
}

DatedPayback datedDiscountedPayback(const std::vector<DatedCashFlow>& rows, double ratePercent) {
  const std::string why = inputProblem(rows, ratePercent);
  if (!why.empty()) return {std::nullopt, why};
  // Only the sign of the running sum counts, so it is kept without e^shift.
  const DatedDiscount discount(rows, std::log1p(static_cast<long double>(ratePercent) / 100));
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return discount.days(a) < discount.days(b);
  });
  long double running = 0;
  bool below = false;  // the sum after the date before
  for (std::size_t k = 0; k < order.size();) {
    const std::size_t dateRow = order[k];
    const int64_t day = discount.days(dateRow);
    for (; k < order.size() && discount.days(order[k]) == day; ++k) {
      running += rows[order[k]].amount * discount.weight(order[k]);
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
