// SPDX-License-Identifier: MIT
// Numbers to and from other programs: X as plain text at full precision,
// and a number read from pasted text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelk {

struct Calculator;

// X as the shortest plain text that reads back to the same double.
std::string copyNumberText(const Calculator& calc);

// Reads pasted text as one number: blanks around it, a sign or accounting
// parentheses for a minus, a currency sign ($ € £ ¥) before or after,
// digits with a decimal mark, an optional exponent, and separators (comma,
// point, apostrophe, blanks of any width) grouping the whole part by
// threes. A comma is the decimal mark when `commaDecimal` says the user
// writes one, or when the text can be read no other way ("1,5",
// "1.234,56"). On failure returns nothing and says why, naming what was
// found, in `why`.
std::optional<double> parsePastedNumber(std::string_view text, std::string& why, bool commaDecimal);
// As above, with the decimal comma when the program's numeric locale
// writes one.
std::optional<double> parsePastedNumber(std::string_view text, std::string& why);

// Whether the program's numeric locale (LC_NUMERIC) writes a decimal comma.
bool localeWritesDecimalComma();

}  // namespace zelk
