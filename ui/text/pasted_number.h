// SPDX-License-Identifier: MIT
// Reading a number pasted from another program: spreadsheets and bank
// pages write signs, currency, grouping and decimal marks in many ways.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelk {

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
