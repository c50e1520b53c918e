// SPDX-License-Identifier: MIT
// The internal rates of return of dated cash flows: the NPV of the flows,
// one term a date, as a function of g = log(1 + r) a year, handed to the
// same root search as the periodic rows.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

#include "finance/cash_flow_roots.h"
#include "finance/cash_flow_series.h"
#include "finance/dated_cash_flows.h"

namespace zelk {

namespace {

using cashflow::decay;
using cashflow::WeightedSum;

constexpr long double kDaysPerYear = 365;

// x^k for x = e^-perDay and every k below 2^22 days (more than the
// calendar holds): k split into 7 + 7 + 8 bits, each part from a small
// table built in long double, so a power costs two multiplications and
// the tables a few hundred.
template <class F>
class DayPowers {
 public:
  static constexpr int64_t kSpan = int64_t{1} << 22;

  explicit DayPowers(long double perDay) {
    fill(low_, kLow, decay(perDay));
    fill(middle_, kLow, decay(perDay * kLow));
    fill(high_, kHigh, decay(perDay * kLow * kLow));
  }

  F at(int64_t k) const { return low_[k & 127] * middle_[(k >> 7) & 127] * high_[k >> 14]; }

 private:
  static constexpr int kLow = 128;
  static constexpr int kHigh = 256;

  static void fill(F* table, int size, long double base) {
    long double power = 1;
    for (int k = 0; k < size; ++k) {
      table[k] = F(power);
      power *= base;
    }
  }

  F low_[kLow], middle_[kLow], high_[kHigh];
};

struct Term {
  int64_t day;  // from the earliest date that has a flow
  double amount;
};

// The NPV of the flows as a function of g, valued on the earliest date
// for g >= 0 and on the latest for g < 0, so that no weight exceeds 1;
// it has the NPV's sign and roots. Amounts are scaled by a power of 2 to
// at most 1, as for periodic rows.
class DatedNpvCurve : public cashflow::NpvCurve {
 public:
  explicit DatedNpvCurve(std::vector<Term> terms) : terms_(std::move(terms)) {
    double largest = 0;
    for (const Term& t : terms_) largest = std::max(largest, std::fabs(t.amount));
    const double scale = std::ldexp(1.0, -std::clamp(std::ilogb(largest), -1000, 1000));
    for (Term& t : terms_) t.amount *= scale;
    last_ = terms_.back().day;
  }

  WeightedSum<double> at(double g) const override { return sum<double>(g); }
  long double preciseValue(long double g) const override { return sum<long double>(g).value; }

  double years() const { return static_cast<double>(last_) / static_cast<double>(kDaysPerYear); }

 private:
  template <class F>
  WeightedSum<F> sum(long double g) const {
    const DayPowers<F> powers(std::fabs(g) / kDaysPerYear);
    WeightedSum<F> total;
    const auto add = [&](const Term& t, int64_t day) {
      const F weight = powers.at(day);
      const F term = F(t.amount) * weight;
      total.value += term;
      total.magnitude += std::fabs(term);
      return weight >= std::numeric_limits<F>::min();
    };
    if (g >= 0) {
      for (auto t = terms_.begin(); t != terms_.end() && add(*t, t->day); ++t) {
      }
    } else {
      for (auto t = terms_.rbegin(); t != terms_.rend() && add(*t, last_ - t->day); ++t) {
      }
    }
    return total;
  }

  std::vector<Term> terms_;
  int64_t last_ = 0;
};

bool opposite(double a, double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

}  // namespace

InternalRates datedInternalRates(const std::vector<DatedCashFlow>& rows) {
  const std::string why = datedCashFlowsProblem(rows);
  if (!why.empty()) return {{}, why};
  bool paid = false, received = false;
  std::map<int64_t, double> byDay;
  for (const DatedCashFlow& row : rows) {
    if (row.amount == 0) continue;
    paid = paid || row.amount < 0;
    received = received || row.amount > 0;
    byDay[daysBetween(kFirstDate, row.date)] += row.amount;
  }
  if (!paid && !received) return {{}, "all flows are zero"};
  if (!paid || !received) return {{}, "all flows of one sign"};

  std::vector<Term> terms;
  int changes = 0;
  int64_t earliest = 0;
  for (const auto& [day, amount] : byDay) {
    if (!std::isfinite(amount))
      return {{}, "the flows of one date add up to more than a double holds"};
    if (amount == 0) continue;
    if (terms.empty()) earliest = day;
    if (!terms.empty() && opposite(terms.back().amount, amount)) ++changes;
    terms.push_back({day - earliest, amount});
  }
  if (changes == 0) return {{}, "the flows of each date, added up, are all of one sign"};
  const DatedNpvCurve npv(std::move(terms));
  return cashflow::findInternalRates(npv, byDay.size(), npv.years(), changes);
}

}  // namespace zelk
