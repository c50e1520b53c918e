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
#include "finance/day_powers.h"

namespace zelk {

namespace {

using cashflow::DayPowers;
using cashflow::WeightedSum;

constexpr long double kDaysPerYear = 365;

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
    for (auto t = terms_.rbegin(); t != terms_.rend(); ++t) {
      backward_.push_back({last_ - t->day, t->amount});
    }
  }

  WeightedSum<double> at(double g) const override { return sum<double>(g); }
  long double preciseValue(long double g) const override { return sum<long double>(g).value; }

  double years() const { return static_cast<double>(last_) / static_cast<double>(kDaysPerYear); }
  std::size_t size() const { return terms_.size(); }

 private:
  // Four partial sums side by side, so that the additions need not wait
  // for one another; the rest of the terms are left out once their
  // weights fall below the smallest normal number.
  template <class F>
  WeightedSum<F> sum(long double g) const {
    const DayPowers<F> powers(std::fabs(g) / kDaysPerYear);
    const std::vector<Term>& terms = g >= 0 ? terms_ : backward_;
    F value[4] = {0, 0, 0, 0}, magnitude[4] = {0, 0, 0, 0};
    const std::size_t n = terms.size();
    std::size_t k = 0;
    for (; k + 4 <= n; k += 4) {
      F weight = 0;
      for (std::size_t j = 0; j < 4; ++j) {
        weight = powers.at(terms[k + j].day);
        const F term = F(terms[k + j].amount) * weight;
        value[j] += term;
        magnitude[j] += std::fabs(term);
      }
      if (weight < std::numeric_limits<F>::min()) break;
    }
    if (k + 4 > n) {
      for (; k < n; ++k) {
        const F term = F(terms[k].amount) * powers.at(terms[k].day);
        value[0] += term;
        magnitude[0] += std::fabs(term);
      }
    }
    return {(value[0] + value[1]) + (value[2] + value[3]),
            (magnitude[0] + magnitude[1]) + (magnitude[2] + magnitude[3])};
  }

  std::vector<Term> terms_;     // days from the earliest date, ascending
  std::vector<Term> backward_;  // days to the latest date, ascending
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
  return cashflow::findInternalRates(npv, npv.size(), npv.years(), changes);
}

}  // namespace zelk
