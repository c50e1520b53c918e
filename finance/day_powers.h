// SPDX-License-Identifier: MIT
// Powers x^k of one discount factor a day, x = e^-perDay, for any number
// of days k the calendar holds, each from three small tables.
#pragma once

#include <cstdint>

#include "finance/cash_flow_series.h"

namespace zelk::cashflow {

// x^k for every k below 2^22 days (more than the calendar's 3.07 million):
// k split into 7 + 7 + 8 bits, each piece from a table built in long double
// by repeated multiplication, so a power costs two multiplications and the
// tables a few hundred, and every entry is within a few hundred roundings
// of long double of the exact power.
template <class F>
class DayPowers {
 public:
  static constexpr int64_t kSpan = int64_t{1} << 22;

  explicit DayPowers(long double perDay) {
    fill(low_, kLow, decay(perDay));
    fill(middle_, kLow, decay(perDay * kLow));
    fill(high_, kHigh, decay(perDay * kLow * kLow));
  }

  // k in 0 .. kSpan - 1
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

}  // namespace zelk::cashflow
