// SPDX-License-Identifier: MIT
// Numbers as people read them in tables and charts: digits grouped by
// threes with commas.
#pragma once

#include <string>
#include <string_view>

namespace zelk {

// `text` (a plain decimal number) with a comma between every three digits
// before the point; text with an exponent, an infinity or a NaN unchanged.
std::string groupedNumber(std::string_view text);

// `v` rounded to a whole number, halves away from zero, as plain digits
// with a sign when negative ("-0" for a small negative number, "0" for
// zero of either sign).
std::string wholeNumberText(double v);

}  // namespace zelk
