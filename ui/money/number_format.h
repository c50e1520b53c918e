// SPDX-License-Identifier: MIT
// How the money windows write their numbers. The windows pass in the
// user's locale from the Qt side; without one, numbers are grouped with
// commas and have a decimal point.
#pragma once

#include <functional>
#include <string>

namespace zelk {

struct NumberFormat {
  // `value` in fixed point with `decimals` places, grouped: "1,264.14".
  std::function<std::string(double value, int decimals)> fixed;
  // A whole count, grouped: "1,000,000".
  std::function<std::string(long long count)> whole;
};

// Commas between groups of three digits and a decimal point, whatever the
// locale: "1,264.14".
NumberFormat commaNumbers();

}  // namespace zelk
