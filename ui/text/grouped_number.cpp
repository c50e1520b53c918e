// SPDX-License-Identifier: MIT
// Grouping digits and writing whole numbers.
#include "ui/text/grouped_number.h"

#include <charconv>
#include <cmath>

namespace zelk {

std::string groupedNumber(std::string_view text) {
  if (text.find_first_of("en") != std::string_view::npos) return std::string(text);
  const long start = !text.empty() && text.front() == '-' ? 1 : 0;
  const size_t point = text.find('.');
  const long end = static_cast<long>(point == std::string_view::npos ? text.size() : point);
  std::string out(text);
  for (long k = end - 3; k > start; k -= 3) out.insert(static_cast<size_t>(k), 1, ',');
  return out;
}

std::string wholeNumberText(double v) {
  // std::round takes halves away from zero; the rounded value is then
  // written exactly, every digit of it. Zero itself has no sign.
  const double whole = v == 0 ? 0.0 : std::round(v);
  char buf[400];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, whole, std::chars_format::fixed, 0);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

}  // namespace zelk
