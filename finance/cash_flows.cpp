// SPDX-License-Identifier: MIT
// Net present and future value, the modified internal rate and the
// discounted payback of cash-flow rows, each row summed in closed form.
#include "finance/cash_flows.h"

#include <cmath>
#include <limits>

#include "finance/cash_flow_series.h"

namespace zelk {

namespace {

using cashflow::GeometricTable;
using cashflow::weightedSum;

constexpr char kTooLarge[] = "the result is too large for a double";

// log(1 + r/100), in which every power of 1 + r is an exponential.
long double growthOf(double ratePercent) {
  return std::log1p(static_cast<long double>(ratePercent) / 100);
}

long double logOfLargestDouble() {
  static const long double value =
      std::log(static_cast<long double>(std::numeric_limits<double>::max()));
  return value;
}

// value * e^shift, the shift kept apart so that it cannot overflow on
// its way to a result that fits.
struct Scaled {
  long double value;
  long double shift;
};

// The present value of pick(amount) over all rows at log-growth `growth`.
// At a negative rate later flows weigh more than earlier ones: they are
// summed as a future value instead, where no weight exceeds 1, and the
// discount back to time 0 is left in the shift.
template <class Pick>
Scaled presentValue(const std::vector<CashFlowRow>& rows, long double growth, Pick pick) {
  if (growth >= 0) {
    const GeometricTable<long double> table(growth);
    return {weightedSum(rows.begin(), rows.end(), table, pick).value, 0};
  }
  const GeometricTable<long double> table(-growth);
  const long double future = weightedSum(rows.rbegin(), rows.rend(), table, pick).value;
  return {future, -growth * lastCashFlowPeriod(rows)};
}

CashFlowValue toValue(const Scaled& scaled) {
  long double v = scaled.value;
  if (!std::isfinite(v)) return {std::nullopt, kTooLarge};
  if (v != 0 && scaled.shift != 0) {
    const long double logMagnitude = std::log(std::fabs(v)) + scaled.shift;
    if (logMagnitude > logOfLargestDouble()) return {std::nullopt, kTooLarge};
    if (std::fabs(scaled.shift) < 11000) {
      v *= std::exp(scaled.shift);
    } else {
      v = logMagnitude < -11000 ? 0 : std::copysign(std::exp(logMagnitude), v);
    }
  }
  if (std::fabs(v) > std::numeric_limits<double>::max()) return {std::nullopt, kTooLarge};
  return {static_cast<double>(v), ""};
}

std::string inputProblem(const std::vector<CashFlowRow>& rows, double ratePercent) {
  std::string why = cashFlowRowsProblem(rows);
  return why.empty() ? cashFlowRateProblem(ratePercent) : why;
}

// The running sum of the discounted flows from CF0 up to some period, kept
// where no weight exceeds 1: discounted to time 0 when the rate is 0 or
// above, compounded to that period (the same sign) when it is below.
class RunningSum {
 public:
  RunningSum(long double growth, double cf0)
      : compounding_(growth < 0), table_(std::fabs(growth)), value_(cf0) {
    long double sum;
    table_.at(1, weight_, sum);  // the next row starts at period 1
  }

  // The sum after the first k periods of a row of `amount`.
  long double after(double amount, long k) const {
    long double power, sum;
    table_.at(k, power, sum);
    return compounding_ ? value_ * power + amount * sum : value_ + amount * weight_ * sum;
  }

  void advance(const CashFlowRow& row) {
    value_ = after(row.amount, row.count);
    if (!compounding_) {
      long double power, sum;
      table_.at(row.count, power, sum);
      weight_ *= power;
    }
  }

  long double value() const { return value_; }

 private:
  bool compounding_;
  GeometricTable<long double> table_;
  long double value_;
  long double weight_;  // x^start of the next row, when discounting
};

}  // namespace

std::string cashFlowRowsProblem(const std::vector<CashFlowRow>& rows) {
  if (rows.empty()) return "there are no cash flows";
  if (rows.size() > kMaxCashFlowRows) {
    return "more than " + std::to_string(kMaxCashFlowRows) + " rows of cash flows";
  }
  if (rows[0].count != 1) return "CF0 must have a count of 1";
  for (std::size_t j = 0; j < rows.size(); ++j) {
    const std::string name = "CF" + std::to_string(j);
    if (rows[j].count < 1 || rows[j].count > kMaxCashFlowCount) {
      return name + ": the count must be from 1 to " + std::to_string(kMaxCashFlowCount);
    }
    if (!std::isfinite(rows[j].amount)) return name + ": the amount is not a finite number";
  }
  return "";
}

std::string cashFlowRateProblem(double ratePercent) {
  if (!std::isfinite(ratePercent) || ratePercent <= -100) {
    return "the rate must be a number above -100 %";
  }
  return "";
}

long lastCashFlowPeriod(const std::vector<CashFlowRow>& rows) {
  long n = 0;
  for (std::size_t j = 1; j < rows.size(); ++j) n += rows[j].count;
  return n;
}

CashFlowValue netPresentValue(const std::vector<CashFlowRow>& rows, double ratePercent) {
  const std::string why = inputProblem(rows, ratePercent);
  if (!why.empty()) return {std::nullopt, why};
  return toValue(presentValue(rows, growthOf(ratePercent), cashflow::anyAmount));
}

CashFlowValue netFutureValue(const std::vector<CashFlowRow>& rows, double ratePercent) {
  const std::string why = inputProblem(rows, ratePercent);
  if (!why.empty()) return {std::nullopt, why};
  const long double growth = growthOf(ratePercent);
  Scaled value = presentValue(rows, growth, cashflow::anyAmount);
  value.shift += growth * lastCashFlowPeriod(rows);
  return toValue(value);
}

CashFlowValue modifiedInternalRate(const std::vector<CashFlowRow>& rows, double financeRatePercent,
                                   double reinvestRatePercent) {
  std::string why = inputProblem(rows, financeRatePercent);
  if (why.empty()) why = cashFlowRateProblem(reinvestRatePercent);
  if (!why.empty()) return {std::nullopt, why};
  bool anyPaid = false, anyReceived = false;
  for (const CashFlowRow& row : rows) {
    anyPaid = anyPaid || row.amount < 0;
    anyReceived = anyReceived || row.amount > 0;
  }
  const long n = lastCashFlowPeriod(rows);
  if (!anyPaid) return {std::nullopt, "there is no negative flow"};
  if (!anyReceived) return {std::nullopt, "there is no positive flow"};
  if (n == 0) return {std::nullopt, "N is 0: there is only CF0"};

  const Scaled paid =
      presentValue(rows, growthOf(financeRatePercent), [](double a) { return a < 0 ? a : 0.0; });
  const long double reinvestGrowth = growthOf(reinvestRatePercent);
  Scaled received = presentValue(rows, reinvestGrowth, [](double a) { return a > 0 ? a : 0.0; });
  received.shift += reinvestGrowth * n;
  if (paid.value == 0 || received.value == 0) {
    return {std::nullopt, "the discounted flows are too small to tell from 0"};
  }
  // The n-th root of the ratio, taken in logarithms: either value alone
  // may lie far outside the doubles.
  const long double logRatio =
      std::log(received.value) + received.shift - std::log(-paid.value) - paid.shift;
  const long double perPeriod = logRatio / n;
  if (perPeriod > logOfLargestDouble()) return {std::nullopt, kTooLarge};
  return toValue({std::expm1(perPeriod) * 100, 0});
}

CashFlowPayback discountedPayback(const std::vector<CashFlowRow>& rows, double ratePercent) {
  const std::string why = inputProblem(rows, ratePercent);
  if (!why.empty()) return {std::nullopt, why};
  RunningSum running(growthOf(ratePercent), rows[0].amount);
  long start = 1;
  for (std::size_t j = 1; j < rows.size(); ++j) {
    const CashFlowRow& row = rows[j];
    // Within a row the sum moves one way only, so it turns at most once,
    // and the first period at or above 0 is found by halving.
    if (running.value() < 0 && running.after(row.amount, row.count) >= 0) {
      long below = 0, atOrAbove = row.count;
      while (atOrAbove - below > 1) {
        const long mid = below + (atOrAbove - below) / 2;
        (running.after(row.amount, mid) >= 0 ? atOrAbove : below) = mid;
      }
      return {start + atOrAbove - 1, ""};
    }
    running.advance(row);
    start += row.count;
  }
  return {std::nullopt, ""};
}

}  // namespace zelk
