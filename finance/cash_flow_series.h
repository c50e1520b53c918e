// SPDX-License-Identifier: MIT
// Discounted sums over cash-flow rows, a whole row at a time: the power
// x^k and the geometric sum 1 + x + ... + x^(k-1) of one base x come from
// two small tables, so a row costs a few multiplications whatever its count.
#pragma once

#include <cmath>
#include <limits>

#include "finance/cash_flows.h"

namespace zelk::cashflow {

// e^-t for t >= 0, and 0 where long double would underflow anyway: the
// library is never asked for a result it would report as a range error.
inline long double decay(long double t) { return t > 11000 ? 0.0L : std::exp(-t); }

// x^k and 1 + x + ... + x^(k-1) for x = e^-lambda (lambda >= 0) and every
// k from 0 to kMaxCashFlowCount. A count k = lo + 512 hi splits the sum as
// G(k) = G(lo) + x^lo G(512 hi). The tables are built in long double and
// held in F; every entry is a sum of positive terms, so nothing cancels
// even when x is within a hair of 1.
template <class F>
class GeometricTable {
 public:
  static constexpr long kLow = 512;
  static constexpr long kHigh = kMaxCashFlowCount / kLow + 1;

  explicit GeometricTable(long double lambda) {
    const long double x = decay(lambda);
    long double power = 1, sum = 0;
    for (long d = 0; d < kLow; ++d) {
      lowPower_[d] = F(power);
      lowSum_[d] = F(sum);
      sum += power;
      power *= x;
    }
    const long double block = sum;  // G(512)
    const long double y = decay(lambda * kLow);
    power = 1;
    sum = 0;
    for (long d = 0; d < kHigh; ++d) {
      highPower_[d] = F(power);
      highSum_[d] = F(sum);
      sum += power * block;
      power *= y;
    }
  }

  // count in 0..kMaxCashFlowCount
  void at(long count, F& power, F& sum) const {
    const long lo = count % kLow;
    const long hi = count / kLow;
    power = lowPower_[lo] * highPower_[hi];
    sum = lowSum_[lo] + lowPower_[lo] * highSum_[hi];
  }

 private:
  F lowPower_[kLow], lowSum_[kLow], highPower_[kHigh], highSum_[kHigh];
};

template <class F>
struct WeightedSum {
  F value = 0;
  F magnitude = 0;  // the same sum of the terms' magnitudes
};

// The sum over the rows [first, last) of pick(amount) w G(count), where w
// starts at 1 and is multiplied by x^count after each row. Forward over
// the rows with x = 1/(1+r) this is the value at the start of the first
// row's first period; backward with x = 1 + r (for r < 0), the value at the
// last row's last period. Either way no weight exceeds 1. Once the weight
// is below the smallest normal number the remaining rows cannot move the
// sum of any flows worth counting, and the sum stops there.
template <class F, class It, class Pick>
WeightedSum<F> weightedSum(It first, It last, const GeometricTable<F>& table, Pick pick) {
  WeightedSum<F> total;
  F weight = 1;
  for (; first != last; ++first) {
    F power, sum;
    table.at(first->count, power, sum);
    const F term = F(pick(first->amount)) * weight * sum;
    total.value += term;
    total.magnitude += std::fabs(term);
    weight *= power;
    if (weight < std::numeric_limits<F>::min()) break;
  }
  return total;
}

inline double anyAmount(double amount) { return amount; }

}  // namespace zelk::cashflow
