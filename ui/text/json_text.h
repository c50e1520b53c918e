// SPDX-License-Identifier: MIT
// Doubles as text that reads back to the same double, and JSON strings.
#pragma once

#include <optional>
#include <string>

namespace zelk {

// The shortest text that reads back to the same double ("0.1", "-0",
// "1e+300", "inf", "-inf", "nan").
std::string shortestNumber(double v);

// As shortestNumber, for JSON: "inf", "-inf" and "nan" quoted as strings,
// and negative zero as -0.0 so that JSON readers keep its sign.
std::string jsonNumber(double v);

// A JSON string literal of `text`; bytes that are not UTF-8 become U+FFFD.
std::string jsonString(const std::string& text);

// Reads what jsonNumber wrote (without the quotes of the three words).
std::optional<double> parseNumberText(const std::string& text);

}  // namespace zelk
