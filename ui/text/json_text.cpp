// SPDX-License-Identifier: MIT
// Shortest round-trip text for doubles.
#include "ui/text/json_text.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace zelk {

std::string shortestNumber(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string jsonNumber(double v) {
  if (std::isnan(v) || std::isinf(v)) return '"' + shortestNumber(v) + '"';
  if (v == 0 && std::signbit(v)) return "-0.0";
  return shortestNumber(v);
}

std::string jsonString(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<double> parseNumberText(const std::string& text) {
  if (text == "inf") return HUGE_VAL;
  if (text == "-inf") return -HUGE_VAL;
  if (text == "nan") return std::nan("");
  double v = 0;
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, v);
  if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
  return v;
}

}  // namespace zelk
