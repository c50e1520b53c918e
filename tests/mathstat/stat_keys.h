// SPDX-License-Identifier: MIT
// Key strings that type numbers and enter statistics pairs in tests.
#pragma once

#include <charconv>
#include <string>
#include <utility>
#include <vector>

namespace zelk::test {

// The keys that type `v`: its shortest digits, CHS for a negative value,
// and EEX (x) with CHS after it for a negative exponent.
inline std::string typed(double v) {
  char buf[40];
  const auto res = std::to_chars(buf, buf + sizeof buf, v < 0 ? -v : v);
  std::string s(buf, res.ptr);
  std::string exp;
  if (const auto e = s.find('e'); e != std::string::npos) {
    exp = s.substr(e + 1);
    s.erase(e);
  }
  if (v < 0) s += "h";
  if (!exp.empty()) {
    const bool negative = exp[0] == '-';
    if (exp[0] == '-' || exp[0] == '+') exp.erase(0, 1);
    s += "x" + exp + (negative ? "h" : "");
  }
  return s;
}

// y, Enter, x, Σ+ for each pair given as (x, y).
inline std::string sigmaPlusKeys(const std::vector<std::pair<double, double>>& pairs) {
  std::string keys;
  for (const auto& [x, y] : pairs) keys += typed(y) + "\n" + typed(x) + "e";
  return keys;
}

}  // namespace zelk::test
