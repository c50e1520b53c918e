// SPDX-License-Identifier: MIT
// X to other programs: plain text at full precision, as Copy Number
// writes it; pasted_number.h reads numbers back.
#pragma once

#include <string>

namespace zelk {

struct Calculator;

// X as the shortest plain text that reads back to the same double, with a
// decimal comma for `commaDecimal`, so that Paste Number (and a spreadsheet
// in the same locale) reads it back as the same number.
std::string copyNumberText(const Calculator& calc, bool commaDecimal);
// As above, with the decimal comma when the program's numeric locale
// writes one.
std::string copyNumberText(const Calculator& calc);

}  // namespace zelk
